/*
 * Runs a ball from drop to floor. InitBall readies it, contact with pegs or walls is timed so that
 * a stuck ball gets a push, and contact with the end returns it to the pool. Since pooled balls
 * are used again, InitBall must clear what the last drop left behind.
 */
#include "balldrop/board/ball.h"

#include <cmath>

#include "balldrop/pools/tumblo_pool.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/attributes.h"

namespace tumblo {
namespace {

constexpr float NO_MOVE_TIME = 2;
constexpr float force = 50;
// No hand is perfectly steady. Without this, a ball over the very middle of a peg would bounce on the spot.
constexpr float kWobble = 12;

}  // namespace

TEMPLATE_COMPONENT(Ball);

void Ball::Configure(const Attributes& attributes) {
  attributes.Read("kind", tumbloObjType,
                  {{"normal", TumbloObjType::Ball_Normal}, {"pin", TumbloObjType::Ball_PinBall}});
}

void Ball::OnAwake() {
  thisImage = Object().Child<Image>("picture");
  thisRigid2d = Object().Get<Body>();
}

void Ball::InitBall() {
  INBOTTLE = false;
  stayTimer = 0;
  thisRigid2d->SetVelocity({Random::Range(-kWobble, kWobble), 0});
  ReplaceSkin();
}

void Ball::ReplaceSkin() {
  // The sprite is set only when the chosen skin's name differs from the one this ball wears.
  if (tumbloObjType == TumbloObjType::Ball_PinBall || SKIN_Name == TumbloConfig::BALL_SKIN_NAME) return;
  SKIN_Name = TumbloConfig::BALL_SKIN_NAME;
  thisImage->SetSprite(TumbloConfig::THEME_SKIN_Ball);
}

void Ball::OnContactEnter(Node& other) {
  if (other.Tag() == TumbloConfig::TAG_BallEnd) BallDestory();
}

void Ball::OnContactStay(Node& other) {
  if (other.Tag() != TumbloConfig::TAG_Peg && other.Tag() != TumbloConfig::TAG_Wall) return;
  // Contacts share one timer, and the end of a contact sets it back to zero. A push does not, so
  // pushes repeat while the ball stays put.
  stayTimer += Time::Delta();
  if (stayTimer > NO_MOVE_TIME) RandomRangeForce();
}

void Ball::RandomRangeForce() {
  const float turn = Object().Rotation() * kRadiansPerDegree;
  // Pushes along the ball's own turned axis, either way at random: at 90 degrees that is about (0,
  // 50) or (0, -50).
  thisRigid2d->AddForce(Vec2{std::cos(turn), std::sin(turn)} * (Random::Range(0, 2) == 0 ? force : -force));
}

void Ball::BallDestory() { TumbloPool::Instance().SetObjeToPool(tumbloObjType, Object()); }

}  // namespace tumblo

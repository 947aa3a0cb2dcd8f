/*
 * Simulates and draws up to a thousand small quads in the object's own units. OnUpdate drives it:
 * it fires the burst that a fresh showing owes, adds the stream's share, moves the particles and
 * erases those whose life is over. Draw only reads the result, turning age into size and fade.
 * Clear, on disabling or parking, also rearms the burst for the next showing.
 */
#include "engine/graphics/particles.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace tumblo {
namespace {

TEMPLATE_COMPONENT(Particles);

constexpr int kMaxParticles = 1000;
// Shares of a particle's life.
constexpr float kFadeIn = 0.06f;
constexpr float kFadeOut = 0.4f;

float Pick(Vec2 range) { return Lerp(range.x, range.y, Random::Cosmetic().Range(0.f, 1.f)); }

int PickIndex(std::size_t count) { return Random::Cosmetic().Range(0, static_cast<int>(count)); }

}  // namespace

void Particles::Configure(const Attributes& attributes) {
  Graphic::Configure(attributes);
  for (const auto& name : attributes.Get<std::vector<std::string>>("sprites")) sprites_.push_back(Sprite::Load(name));
  for (const auto& text : attributes.Get<std::vector<std::string>>("colors")) {
    const std::optional<Color> color = Color::Parse(text);
    if (!color) attributes.FailOn("colors", "holds something that is no colour");
    colors_.push_back(*color);
  }
  attributes.Read("burst", burst_);
  attributes.Read("rate", rate_);
  attributes.Read("life", life_);
  attributes.Read("speed", speed_);
  attributes.Read("angle", angle_);
  attributes.Read("spin", spin_);
  attributes.Read("start-size", start_size_);
  attributes.Read("end-scale", end_scale_);
  attributes.Read("gravity", gravity_);
  attributes.Read("drag", drag_);
  blend_ = ReadBlend(attributes);
}

void Particles::Burst() {
  has_burst_ = true;
  Throw(burst_);
}

void Particles::Clear() {
  particles_.clear();
  has_burst_ = false;
}

void Particles::Throw(int count) {
  const Rect rect = Object().LocalRect();
  // What exceeds the cap is dropped, not put off: with 990 alive, a burst of 50 adds 10.
  for (count = std::min(count, kMaxParticles - Count()); count > 0; --count) {
    const float angle = Pick(angle_) * kRadiansPerDegree;
    // Life is held to at least one fixed step because Draw divides by it.
    particles_.push_back({.position = rect.min + rect.size * Vec2{Pick({0, 1}), Pick({0, 1})},
                          .velocity = Vec2(std::cos(angle), std::sin(angle)) * Pick(speed_),
                          .rotation = spin_ == Vec2() ? 0 : Pick({0, 360}),
                          .spin = Pick(spin_),
                          .size = Pick(start_size_),
                          .life = std::max(Pick(life_), Time::kFixedStep),
                          .color = colors_.empty() ? kWhite : colors_[PickIndex(colors_.size())],
                          .sprite = PickIndex(sprites_.size())});
  }
}

void Particles::OnUpdate() {
  if (Object().IsParked()) return;
  // An earlier call to Burst counts as this showing's burst, so the two do not add up.
  if (!has_burst_) Burst();
  const float seconds = Time::Delta();
  // At a rate of 50 and 1/60 s a frame, the first frame owes 0.83 and throws none; the second owes
  // 1.67, throws one and keeps 0.67.
  owed_ += rate_ * seconds;
  Throw(static_cast<int>(owed_));
  owed_ -= std::trunc(owed_);

  // The exponential ties the slowing to time, not to the number of frames: a drag of 2 leaves 37%
  // of the speed after half a second.
  const float damping = std::exp(-drag_ * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = (particle.velocity - Vec2(0, gravity_ * seconds)) * damping;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Draw(Painter& painter) {
  static const Sprite kNone;
  for (const Particle& particle : particles_) {
    const Sprite& sprite = sprites_.empty() ? kNone : sprites_[particle.sprite];
    const Vec2 native = sprite ? sprite.NativeSize() : Vec2(1, 1);
    const float lived = particle.age / particle.life;
    // Size is the length of the longer side: a 64 by 32 picture at size 24 is magnified by 0.375,
    // to 24 by 12.
    const float magnification = particle.size * Lerp(1, end_scale_, lived) / std::max(native.x, native.y);

    Polygon quad = Polygon::Quad(Rect::Around({}, native * magnification));
    const Transform place = Transform::From(particle.position, particle.rotation, {1, 1});
    for (Corner& corner : quad.Corners()) {
      corner.point = place(corner.point);
      // The smaller of the two fades wins: at 0.8 of its life a particle has an opacity of 0.2 /
      // 0.4 = 0.5.
      corner.alpha = std::min({1.f, lived / kFadeIn, (1 - lived) / kFadeOut});
    }
    painter.Draw(quad, painter.Picture(sprite, {magnification, magnification}), particle.color * GetColor(), blend_);
  }
}

}  // namespace tumblo

// The board's short-lived effects. Each plays its template's animation, and is then ready to be used again.
#pragma once

#include <string_view>

#include "engine/graphics/text.h"
#include "engine/motion/animation.h"
#include "framework/resources/base_loader.h"

namespace tumblo {

class BoardEffect : public PooledItem {
 public:
  Action finished;

 protected:
  // It stays that long after its animation has ended.
  explicit BoardEffect(float linger) : linger_(linger) {}

  void OnCreate(Ref<Node> instance) override;
  void Play(Ref<Node> parent, float scale, Vec2 position = {});

 private:
  void AutoRemove();

  Ref<Animation> scaleAnimation;
  float linger_;
};

// A rising "+n".
class EffectGetGold : public BoardEffect {
 public:
  EffectGetGold() : BoardEffect(0.2f) {}
  void Init(Ref<Node> parent, std::string_view number, int YUPLength);

 private:
  void OnCreate(Ref<Node> instance) override;

  Ref<Text> value;
};

// Only its template differs.
using EffectGetCash = EffectGetGold;

// A ring behind a peg.
class PegRing : public BoardEffect {
 protected:
  PegRing() : BoardEffect(0) {}
  void PlayBehind(Ref<Node> anchor, Vec2 position);
  // The second theme has a yellow of its own.
  void Tint(Color yellow, Color white) const;
};

class EffectCollisionRing : public PegRing {
 public:
  void Init(Ref<Node> parent);
  void ReplaceSkin() const;
};

class EffectCreateRing : public PegRing {
 public:
  void Init(Ref<Node> parent) { PlayBehind(parent, {}); }
  void ReplaceSkin() const;
};

// A burst from a bucket, the gate or the slot machine.
class EffectBottleReward : public BoardEffect {
 public:
  EffectBottleReward() : BoardEffect(0.2f) {}
  void Init(Ref<Node> parent) { Play(parent, 0.2f); }
};

}  // namespace tumblo

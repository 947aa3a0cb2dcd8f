// Small pictures thrown from its object: a burst each time that it is shown, a steady stream, or both.
#pragma once

#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite.h"

namespace tumblo {

class Particles : public Graphic {
 public:
  // Throws the template's burst again.
  void Burst();
  int Count() const { return static_cast<int>(particles_.size()); }

  void Draw(Painter& painter) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation = 0;
    float spin = 0;
    float size = 0;
    float age = 0;
    float life = 0;
    Color color;
    int sprite = 0;
  };

  void Configure(const Attributes& attributes) override;
  void OnDisable() override { Clear(); }
  void OnPark() override { Clear(); }
  void OnUpdate() override;
  void Clear();
  void Throw(int count);

  std::vector<Sprite> sprites_;
  std::vector<Color> colors_;
  int burst_ = 0;
  float rate_ = 0;
  // Each from x to y.
  Vec2 life_{0.6f, 1};
  Vec2 speed_{200, 400};
  Vec2 angle_{0, 360};
  Vec2 spin_;
  Vec2 start_size_{24, 40};
  float end_scale_ = 1;
  float gravity_ = 0;
  float drag_ = 0;
  Blend blend_ = Blend::Normal;

  std::vector<Particle> particles_;
  float owed_ = 0;  // the fraction of a particle that the stream has yet to throw
  bool has_burst_ = false;
};

}  // namespace tumblo

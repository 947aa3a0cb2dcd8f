// One ball, from its drop to the floor.
#pragma once

#include <string>

#include "balldrop/config/tumblo_config.h"
#include "engine/graphics/image.h"
#include "engine/physics/body.h"
#include "engine/scene/node.h"

namespace tumblo {

class Ball : public Component {
 public:
  bool INBOTTLE = false;  // it has paid a bucket

  void InitBall();
  // A pin ball keeps its own look.
  void ReplaceSkin();

 private:
  void Configure(const Attributes& attributes) override;
  void OnAwake() override;
  void OnContactEnter(Node& other) override;
  void OnContactStay(Node& other) override;
  void OnContactExit(Node& /*other*/) override { stayTimer = 0; }
  void RandomRangeForce();
  void BallDestory();

  TumbloObjType tumbloObjType = TumbloObjType::Ball_Normal;
  float stayTimer = 0;
  std::string SKIN_Name = TumbloConfig::BALL_SKIN_DEFULT_NAME;
  Ref<Image> thisImage;
  Ref<Body> thisRigid2d;
};

}  // namespace tumblo

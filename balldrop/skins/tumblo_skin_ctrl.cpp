/*
 * Restores the stored skin name at start and turns the current name into the balls' sprite. Both
 * paths end in ReplaceBallSkin, so a name without a picture is corrected there.
 */
#include "balldrop/skins/tumblo_skin_ctrl.h"

#include "balldrop/config/tumblo_config.h"
#include "engine/graphics/image.h"
#include "engine/io/prefs.h"
#include "engine/scene/node.h"

namespace tumblo {

TEMPLATE_COMPONENT(TumbloSkinCtrl);

void TumbloSkinCtrl::InitBallSkin() {
  TumbloConfig::BALL_SKIN_NAME =
      Prefs::GetString(TumbloConfig::BALL_SKIN_STORE_NAME, TumbloConfig::BALL_SKIN_DEFULT_NAME);
  ReplaceBallSkin();
}

void TumbloSkinCtrl::ReplaceBallSkin() {
  // A reference, so falling back to the default corrects the shared setting and the stored value
  // too. The default itself must have a picture, as it is not checked.
  std::string& name = TumbloConfig::BALL_SKIN_NAME;
  const Ref<Node> chosen = Object().Find(name);
  if (!chosen || !chosen->Get<Image>()) name = TumbloConfig::BALL_SKIN_DEFULT_NAME;
  TumbloConfig::THEME_SKIN_Ball = Object().Child<Image>(name)->GetSprite();
  Prefs::SetString(TumbloConfig::BALL_SKIN_STORE_NAME, name);
}

}  // namespace tumblo

/*
 * Plays the win sound and the redemption animation, then hides itself 0.3 seconds after the
 * animation completes.
 */
#include "balldrop/fruits/effect_fruit_redeem.h"

#include "balldrop/config/tumblo_config.h"
#include "engine/graphics/text.h"
#include "engine/scene/node.h"
#include "framework/sound/sound_manager.h"

namespace tumblo {

TEMPLATE_COMPONENT(EffectFruitRedeem);

void EffectFruitRedeem::OnAwake() {
  Instance = this;
  // The worth is divided as a whole number, so 1000 would show as "+10" and any remainder is
  // dropped.
  Object().Child<Text>("cashWorth")->SetText(fmt::format("+{}", TumbloConfig::FRUITS_CASH_WORTH / 100));
  scaleAnimation = Object().Get<Animation>();
  const Action hide = {this, [this] { Object().SetActive(false); }};
  scaleAnimation->completed.Add({this, [this, hide] { Invoke("hide", 0.3f, hide); }});
}

void EffectFruitRedeem::DoEffect() {
  SoundManager::inst().PlaySound("com", "Win");
  scaleAnimation->Restart();
  Object().SetActive(true);
}

}  // namespace tumblo

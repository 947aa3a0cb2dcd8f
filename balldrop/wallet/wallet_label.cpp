/*
 * Binds a text to one wallet amount. Follow registers Show with the wallet, which calls it at once
 * and on later changes; Show picks the format by asset name and restarts the pulse on a gain.
 */
#include "balldrop/wallet/wallet_label.h"

#include <limits>

#include "balldrop/config/tumblo_config.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/motion/animation.h"
#include "engine/scene/node.h"

namespace tumblo {

void WalletLabel::Follow(Ref<Text> text, std::string_view asset) {
  text_ = text;
  asset_ = asset;
  // Set before registering, which calls Show at once: no amount exceeds the maximum, so the first
  // showing never pulses.
  shown_ = std::numeric_limits<int>::max();
  if (asset == TumbloConfig::COMMON_REWARD_Fruits) {
    TumbloAssetsCtrl::Instance().RegistAeestsCalls({this, &WalletLabel::Show});
  } else {
    TumbloAssetsCtrl::Instance().RegistAeestsCalls(asset, {this, &WalletLabel::Show});
  }
}

void WalletLabel::Show(int amount) {
  if (!text_) return;
  if (asset_ == TumbloConfig::COMMON_REWARD_Token) {
    text_->SetText(TumbloConfig::GoldFormat(amount));
  } else if (asset_ == TumbloConfig::COMMON_REWARD_Cash) {
    text_->SetText(TumbloConfig::KeepTwoNumber(amount));
  } else {
    text_->SetNumber(amount);
  }
  const bool gained = amount > std::exchange(shown_, amount);
  if (const Ref<Animation> pulse = text_->Object().Get<Animation>(); pulse && gained) pulse->Restart();
}

}  // namespace tumblo

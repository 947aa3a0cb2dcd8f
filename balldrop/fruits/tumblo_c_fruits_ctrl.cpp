#include "balldrop/fruits/tumblo_c_fruits_ctrl.h"

#include <algorithm>

#include "balldrop/config/tumblo_config.h"
#include "balldrop/dialogs/tumblo_tip_ctrl.h"
#include "balldrop/dialogs/tumblo_toast_ctrl.h"
#include "balldrop/fruits/effect_fruit_redeem.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "framework/text/lanuage.h"
#include "online/events/tumblo_event_report.h"
#include "online/events/tumblo_event_type.h"
#include "protocol/base_data.h"

namespace tumblo {
namespace {

int KindsHeld() { return TumbloAssetsCtrl::Instance().GetAllGetFruitsTypes(); }

bool EveryKindFewer(const UserFruitData::Counts& counts, const UserFruitData::Counts& than) {
  return std::ranges::equal(counts, than, std::less());
}

}  // namespace

void TumbloCFruitsCtrl::InitUI(Ref<Node> screen) {
  _this = screen;
  screen->OnClick("Top/back", {this, &TumbloCFruitsCtrl::ClickClose});
  screen->OnClick("Bottom/Redeem", {this, &TumbloCFruitsCtrl::ClickRedeem});
  screen->Child<Text>("Top/condition")
      ->SetText(Lanuage::getValue("Fruit_ConvertDic", TumbloConfig::FRUITS_CASH_WORTH / 100));
  screen->Child<Text>("Bottom/Text")->SetText(Lanuage::getValue("Fruit_MyFruitBtn"));
  screen->Child<Text>("Redeem/Text")->SetText(Lanuage::getValue("Fruit_BottomBtn"));
  myfruit.Follow(screen->Child<Text>("myfruit"), TumbloConfig::COMMON_REWARD_Fruits);
}

void TumbloCFruitsCtrl::ShowColloectFruitsUI(bool closeShowMore) {
  closeShowMoreUI = closeShowMore;
  TumbloEventReport::Instance().UIShowEvent(TumbloEventType::Event_FruitsCollect, std::to_string(KindsHeld()));
  for (const Ref<Node>& cell : _this->Child("Middle")->Children()) {
    const int count = TumbloAssetsCtrl::Instance().GetAssets().at(cell->SiblingIndex());
    cell->Child("value")->SetActive(count > 0);
    cell->Child<Text>("count")->SetNumber(count);
  }
  SetEnable(true);
}

void TumbloCFruitsCtrl::ClickRedeem() {
  TumbloEventReport::Instance().UIActionEvent(TumbloEventType::Event_FruitsCollect_Redeem, std::to_string(KindsHeld()));
  TumbloToastCtrl& toast = TumbloToastCtrl::Instance();
  const int missing = TumbloConfig::TOTAL_FRUITS_TYPES - KindsHeld();
  if (missing > 0) return toast.ShowToast(Lanuage::getValue("Fruit_ConvertFailure", missing));
  if (std::exchange(isRedeeming, true)) return toast.ShowToast(Lanuage::getValue("Fruit_ConvertSucceed"));
  Request<>("/redeem/fruitDeal").Send({this, &TumbloCFruitsCtrl::OnRedeemed});
}

void TumbloCFruitsCtrl::OnRedeemed(const Outcome<>& outcome) {
  if (outcome.Failed()) return AskWhetherRedeemed();
  isRedeeming = false;
  if (outcome.Refused()) return TumbloTipCtrl::Instance().SetTipNoAction(outcome.message);
  TakeRedemption();
}

// The server may have done the deal and lost only its reply, and a second one would be refused, so it is not sent
// again: the server's wallet says how it went. The deal takes one of every kind, and what the board earns and has not
// yet reported adds to a few kinds at most, so every kind fewer there than here is the deal done.
void TumbloCFruitsCtrl::AskWhetherRedeemed() {
  TumbloToastCtrl::Instance().ShowToast(Lanuage::getValue("Fruit_ConvertSucceed"));
  const auto answered = [this, held = TumbloAssetsCtrl::Instance().GetAssets()](const Outcome<BaseData>& outcome) {
    isRedeeming = false;
    const Nullable<PlayerInfo>& player = outcome.data.userBaseInfo;
    if (outcome.Ok() && player && EveryKindFewer(player->fruitData.ToCounts(), held)) {
      return TakeRedemption();
    }
    // A server that was down may answer long after, when the player has gone elsewhere.
    if (!_this->IsActive()) return;
    TumbloTipCtrl::Instance().SetTipNoAction(outcome.Refused() ? outcome.message
                                                               : Lanuage::getValue("Fruit_TipErrorNetwork"));
  };
  Request<BaseData>("/index/baseData").SendUntilAnswered({this, answered});
}

void TumbloCFruitsCtrl::TakeRedemption() {
  TumbloAssetsCtrl& wallet = TumbloAssetsCtrl::Instance();
  wallet.AssetsChanges(TumbloConfig::COMMON_REWARD_Cash, TumbloConfig::FRUITS_CASH_WORTH, true);
  wallet.FruitCashReduce();
  // The answer may come once the player has left.
  if (!_this->IsActive()) return;
  // It may still say that the deal is under way.
  TumbloToastCtrl::Instance().Hide();
  Leave(false);
  EffectFruitRedeem::Instance->DoEffect();
}

}  // namespace tumblo

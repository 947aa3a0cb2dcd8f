/*
 * Deals rewards from one queue to a row of buckets and passes on what the balls win. A hit comes
 * in through BottleRewardGet, which refills the bucket and then calls GetBottleReward. When a
 * scene ends, OnDestroy saves the shown rewards, the queue and its position, and OnThemeChangeShow
 * puts them back. InitCtrl must come first, as it fills the bucket list that the other methods
 * loop over.
 */
#include "balldrop/board/bottle_controller.h"

#include "balldrop/config/tumblo_b_config_ctrl.h"
#include "balldrop/config/tumblo_config.h"
#include "balldrop/themes/value_save_on_theme_change.h"

namespace tumblo {
namespace {

constexpr int LESS_THAN_TO_SERVER = 4;
constexpr std::string_view AllBottleRewardsType[] = {TumbloConfig::COMMON_REWARD_Ball,
                                                     TumbloConfig::COMMON_REWARD_Token,
                                                     TumbloConfig::COMMON_REWARD_Cash,
                                                     TumbloConfig::COMMON_REWARD_Fruits,
                                                     TumbloConfig::BOTTLE_REWARD_FiveCashBooster,
                                                     TumbloConfig::BOTTLE_REWARD_TenCashBooster,
                                                     TumbloConfig::BOTTLE_REWARD_WillfMidas};

bool IsKnown(const BottleRewardData& reward) { return std::ranges::count(AllBottleRewardsType, reward.type.Str()) > 0; }

}  // namespace

TEMPLATE_COMPONENT(BottleController);

void BottleController::InitCtrl() {
  bottles = Object().GetAll<Bottle>();
  for (int index = 0; index < std::ssize(bottles); ++index) {
    bottles[index]->Init(index);
    bottles[index]->BallInBottle = {this, &BottleController::BottleRewardGet};
  }
}

void BottleController::SetBaseConfigData(const TumbloBaseData& baseData, bool nowShow) {
  // Rewards of a type not in the list above are dropped here, so they never reach a bucket.
  queue_.Append(baseData.bottles, IsKnown);
  for (int index = 0; index < std::ssize(bottles); ++index) {
    // Buckets are left alone while the queue is empty, since a refresh would only ask for the
    // config again.
    if (nowShow || (bottles[index]->IsEmpty() && queue_.Size() > 0)) RefreshBottleReward(index);
  }
}

void BottleController::RefreshBottleReward(int index) {
  // Read before Take, which may erase used entries and so shrink the queue.
  const int count = queue_.Size();
  const BottleRewardData showValue = queue_.Take().value_or(BottleRewardData());
  // With one batch of ten, the sixth Take moves the index to 6, and 10 - 6 = 4 asks for more. An
  // empty queue gives 0 and asks as well.
  if (count - queue_.NextIndex() <= LESS_THAN_TO_SERVER) TumbloBConfigCtrl::Instance().RefershServerConfig();
  bottles[index]->SetBottleRewardData(showValue);
}

void BottleController::BottleRewardGet(int bottleIndex, BottleRewardData rewardData) {
  // The bucket is overwritten here; rewardData is a separate copy and still holds the win.
  RefreshBottleReward(bottleIndex);
  GetBottleReward(rewardData);
}

void BottleController::OnDestroy() {
  if (bottles.empty()) return;
  auto& showing = ValueSaveOnThemeChange::BOTTLE_REWARD_DATA_SHOWING;
  showing.clear();
  for (const Ref<Bottle>& bottle : bottles) showing.push_back(bottle->GetShowingRewardData());
  ValueSaveOnThemeChange::BOTTLE_REWARD_SHOW_NEXT_INDEX = queue_.NextIndex();
  TumbloConfig::TumbloServerConfig->bottles = queue_.Entries();
}

void BottleController::OnThemeChangeShow() {
  queue_.Append(TumbloConfig::TumbloServerConfig->bottles, IsKnown);
  // Comes after Append, because SetNextIndex falls back to 0 for an index beyond the entries
  // present.
  queue_.SetNextIndex(ValueSaveOnThemeChange::BOTTLE_REWARD_SHOW_NEXT_INDEX);
  auto& showing = ValueSaveOnThemeChange::BOTTLE_REWARD_DATA_SHOWING;
  // If fewer rewards were saved than there are buckets, the rest get a default reward and stay
  // empty.
  showing.resize(bottles.size());
  for (std::size_t i = 0; i < bottles.size(); ++i) bottles[i]->SetBottleRewardData(showing[i]);
}

}  // namespace tumblo

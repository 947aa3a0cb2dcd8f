/*
 * Shows the ladder from the stored versus data, or asks for data and waits under the loading sign.
 * The tab sets only how many rows the list has, while the rows read userRanks by index.
 */
#include "wordgame/versus/vs_ranks.h"

#include "wordgame/common/notch.h"
#include "wordgame/versus/vs_hall_msg_ctrl.h"
#include "wordgame/versus/vs_rank_item.h"

namespace tumblo {
namespace {

constexpr int kTopTab = 0;
constexpr int kTopCount = 10;

}  // namespace

void VSRanks::Open() {
  const Ref<VSRanks> ladder = ShowScreen<VSRanks>();
  VSHallMsgCtrl& store = VSHallMsgCtrl::Instance();
  // The screen is shown first because OnShow puts the loading sign up and SetData takes it down.
  store.GetData() ? ladder->SetData(*store.GetData()) : store.RefreshServerData({ladder, &VSRanks::SetData});
}

void VSRanks::OnCreate() {
  layer = Layer::ChessPopLayer;
  OnClick("Top/Close", {this, &VSRanks::ClickClose});
  rankConditions.InitPrefab(Child("Top/Conditions"));
  rankConditions.ToggleTrue = {this, &VSRanks::ConditionsChanges};
  vSRanksView = Child<ListView>("RankView");
  vSRanksView->Init("VSRankItem", {this, &VSRanks::OnGetItemByIndex});
  ConditionsChanges(rankConditions.GetState());
  MoveBelowNotch(Child("Top"));
  ShortenForNotch(Child("RankView"));
}

void VSRanks::OnShow(bool shown) { Child("Loading")->SetActive(shown); }

void VSRanks::SetData(const VSBaseData& vsData) {
  Child("Loading")->SetActive(false);
  userRanks = vsData.userRanks;
  ConditionsChanges(rankConditions.GetState());
}

void VSRanks::ConditionsChanges(int select) {
  Child("TopTip")->SetActive(select == kTopTab);
  Child("AllTip")->SetActive(select != kTopTab);
  const int count = static_cast<int>(userRanks.size());
  // With 25 entries the top tab shows 10, and with 6 it shows 6. The count never exceeds the
  // entries, which the lookup in OnGetItemByIndex relies on.
  vSRanksView->SetCount(select == kTopTab ? std::min(count, kTopCount) : count);
}

void VSRanks::OnGetItemByIndex(Node& row, int index) { row.Get<VSRankItem>()->SetData(userRanks.at(index), index); }

void VSRanks::ClickClose() {
  vSRanksView->SetCount(0, true);
  // The choice is static and would outlive the closed ladder.
  VSRankItem::ClearChoice();
  HideScreen<VSRanks>();
}

}  // namespace tumblo

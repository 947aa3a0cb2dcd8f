/*
 * Fills one row of the ladder and runs its two-tap challenge. The choice is shared by all rows and
 * held as an index, so it stays with the entry when the list gives a row object another one.
 */
#include "wordgame/versus/vs_rank_item.h"

#include "engine/scene/template.h"
#include "framework/pictures/photo_load.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/versus/vs_hall.h"
#include "wordgame/versus/vs_hall_msg_ctrl.h"
#include "wordgame/versus/vs_pre_start.h"

namespace tumblo {

TEMPLATE_COMPONENT(VSRankItem);

void VSRankItem::OnAwake() {
  Object().OnClick("onevsbtn", {this, &VSRankItem::CliclOneVS});
  Object().OnClick("surevsbtn", {this, &VSRankItem::GoStartVS});
}

void VSRankItem::SetData(const AgainstUserInfo& entry, int index) {
  playerMsg = entry;
  thisIndex = index;
  const Node& row = Object();
  const bool is_player = entry.uid == PlayerInfoManager::Instance().GetPlayer().uid;
  row.Child("mebg")->SetActive(is_player);
  row.Child("otherbg")->SetActive(!is_player);
  row.Child("one")->SetActive(index == 0);
  row.Child("two")->SetActive(index == 1);
  row.Child("three")->SetActive(index == 2);
  // The first three places have pictures; index 3 is the first to show a number, "4".
  row.Child<Text>("rank")->SetText(index < 3 ? "" : std::to_string(index + 1));
  row.Child<PhotoLoad>("head")->SetPhoto(entry.avatar, false, true);
  row.Child<Text>("name")->SetText(entry.name);
  row.Child<Text>("score")->SetNumber(entry.score);
  // Ranks count from 0 at the top, so a larger one stands lower: a player of rank 5 sees the mask
  // on ranks 6 and beyond.
  row.Child("btnmask")->SetActive(entry.uid != VSHall::MeVSInfo.uid && entry.rank > VSHall::MeVSInfo.rank);
  ShowChoice();
}

void VSRankItem::ShowChoice() {
  const bool chosen = thisIndex == selectIndex;
  if (chosen) selectItem = this;
  // Nobody plays against themselves: the server would count no such match.
  const bool is_player = playerMsg.uid == PlayerInfoManager::Instance().GetPlayer().uid;
  Object().Child("onevsbtn")->SetActive(!is_player && !chosen);
  Object().Child("surevsbtn")->SetActive(!is_player && chosen);
}

void VSRankItem::CliclOneVS() {
  // The index changes first, so the row chosen before finds itself no longer chosen when it is
  // redrawn.
  selectIndex = thisIndex;
  if (selectItem) selectItem->ShowChoice();
  ShowChoice();
}

void VSRankItem::GoStartVS() {
  // Stored as well, so the hall names this opponent too.
  VSHallMsgCtrl::Instance().SetVSPlayer(playerMsg);
  VSPreStart::Start(VSHall::MeVSInfo, playerMsg);
}

}  // namespace tumblo

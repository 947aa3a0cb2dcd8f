/*
 * Fills a leaderboard from one fetched board. SetData copies the rows and gives the list their
 * count, and the list gets each row through OnGetItemByIndex, which reads that copy. The player's
 * own row does not go through the list: it is written straight away with the same FillRow.
 */
#include "wordgame/ranking/rank_view.h"

#include "engine/graphics/text.h"
#include "framework/pictures/async_image_download.h"
#include "framework/pictures/photo_load.h"
#include "wordgame/common/notch.h"
#include "wordgame/player/player_info_manager.h"

namespace tumblo {
namespace {

constexpr int kMedals = 3;

// The first places have a medal, the others a number, and place 0 neither.
void FillRow(const Node& row, int place, std::string_view name, std::string_view tokens) {
  // Sets all three medals on each call, so a row filled before keeps nothing of its old place:
  // place 2 leaves medal 2 on, place 5 turns all off and writes "5".
  for (int medal = 1; medal <= kMedals; ++medal) row.Child(std::to_string(medal))->SetActive(medal == place);
  row.Child<Text>("userrank")->SetText(place > kMedals ? std::to_string(place) : "");
  row.Child<Text>("username")->SetText(name);
  row.Child<Text>("maxlevel")->SetText(tokens);
}

}  // namespace

void RankView::Init(Ref<Node> screen) {
  list_ = screen->Child<ListView>("RankView");
  MeView = screen->Child("MeView");
  list_->Init("RankItem", {this, &RankView::OnGetItemByIndex});
  ShortenForNotch(list_->Object());
  ClearView();
}

void RankView::SetData(const LeaderboardBackData& data) {
  // Stored before the count is set, because the row callback looks rows up here with at(), which
  // throws for an index past the end.
  mItemDataList = data.userRankList;
  list_->SetCount(static_cast<int>(mItemDataList.size()));
  const PlayerInfo& me = PlayerInfoManager::Instance().GetPlayer();
  AsyncImageDownload::Instance().SetAsyncHeadImage(me.avatar, MeView->Child<Image>("userphoto"));
  FillRow(*MeView, data.selfRank, me.name, std::to_string(data.selfToken));
}

void RankView::ClearView() {
  mItemDataList.clear();
  list_->SetCount(0, true);
  FillRow(*MeView, 0, "", "");
}

void RankView::OnGetItemByIndex(Node& row, int index) {
  const LeaderboardPlayer& player = mItemDataList.at(index);
  row.Child<PhotoLoad>("userphoto")->SetPhoto(player.avatar, false, true);
  // Indexes start at 0 and places at 1, so index 0 gets medal 1.
  FillRow(row, index + 1, player.name, std::to_string(player.token));
}

}  // namespace tumblo

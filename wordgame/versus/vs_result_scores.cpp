/*
 * Splits one width between two score bars and marks the higher score as the winner.
 */
#include "wordgame/versus/vs_result_scores.h"

#include "engine/graphics/text.h"
#include "framework/pictures/async_image_download.h"

namespace tumblo {
namespace {

void ShowSide(Ref<Node> side, const AgainstUserInfo& player, int width, bool won) {
  AsyncImageDownload::Instance().SetAsyncHeadImage(player.avatar, side->Child<Image>("headimg"));
  side->Child<Text>("scoreshow")->SetNumber(player.score);
  side->Child("score")->SetWidth(static_cast<float>(width));
  side->Child("winhead")->SetActive(won);
}

}  // namespace

// Scores of 30 and 10 give 30 / 40 * 850 = 637.5, cut to 637, which leaves 213 for the opponent.
// Negative scores count as 0. Equal scores return early, so 0 against 0 never divides by zero.
int VSResultScores::WidthFor(int meScore, int vsScore) {
  const auto me = static_cast<float>(std::max(meScore, 0));
  const auto vs = static_cast<float>(std::max(vsScore, 0));
  return me == vs ? DRAW_Width : static_cast<int>(me / (me + vs) * MAX_Width);
}

void VSResultScores::SetData(const AgainstUserInfo& me, const AgainstUserInfo& vs) {
  const int width = WidthFor(me.score, vs.score);
  ShowSide(_this->Child("meobj"), me, width, me.score > vs.score);
  ShowSide(_this->Child("vsobj"), vs, MAX_Width - width, vs.score > me.score);
}

}  // namespace tumblo

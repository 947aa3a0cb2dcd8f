/*
 * Keeps the score and the clock of a versus match and draws them. SetData starts a match; AddScore
 * then redraws the bars through SetScore, and TimeDowning, called once a frame, lowers the clock
 * and runs VS_Over at its end.
 */
#include "wordgame/versus/m_game_vs.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/graphics/text.h"
#include "framework/config/play_zone.h"
#include "framework/core/saturate.h"
#include "framework/pictures/async_image_download.h"

namespace tumblo {
namespace {

constexpr int EQUAL_SCORES_LENGTH = 400;
constexpr int ALL_LENGTH = 800;
constexpr int MAX_LENGTH = 620;
constexpr int ONE_Minute_Seconds = 60;

}  // namespace

// While the player is behind, the opponent's bar stays at 400: 30 against 60 gives 200 and 400.
// From a draw on, the two share 800 by score: 60 against 60 gives 400 each, and 90 against 10
// would give 720 but is cut to 620, leaving 180.
MGameVS::Widths MGameVS::WidthsFor(int meScore, int vsScore) {
  const auto me = static_cast<float>(meScore);
  const auto vs = static_cast<float>(std::max(vsScore, 0));
  if (me < vs) return {static_cast<int>(me / vs * EQUAL_SCORES_LENGTH), EQUAL_SCORES_LENGTH};
  // A score of 0 gets here only against 0, where the division would be 0 by 0.
  const int width = me == 0 ? 0 : std::min(static_cast<int>(me / (me + vs) * ALL_LENGTH), MAX_LENGTH);
  return {width, ALL_LENGTH - width};
}

void MGameVS::SetData(const AgainstUserInfo& mePlayer, const AgainstUserInfo& vsPlayer) {
  AsyncImageDownload::Instance().SetAsyncHeadImage(mePlayer.avatar, _this->Child<Image>("meobj/meheadimg"));
  AsyncImageDownload::Instance().SetAsyncHeadImage(vsPlayer.avatar, _this->Child<Image>("vsobj/vsheadimg"));
  meScoresInt = 0;
  vsScoresInt = vsPlayer.score;
  _this->Child<Text>("vsscore")->SetNumber(vsScoresInt);
  SetScore();
  showingTime = PlayZone::SERVER_Config.againstLimitSeconds;
  realyTime = showingTime;
}

void MGameVS::AddScore(int addScores) {
  meScoresInt = SaturatedSum(meScoresInt, addScores);
  SetScore();
}

void MGameVS::SetScore() {
  const Widths widths = WidthsFor(meScoresInt, vsScoresInt);
  const Ref<Node> meScoreShows = _this->Child("mescoreprocess");
  meScoreShows->SetWidth(static_cast<float>(widths.me));
  _this->Child("vsscoreimage")->SetWidth(static_cast<float>(widths.vs));

  // The number stays in the middle of the player's half until the bar outgrows that.
  const Ref<Text> mescore = _this->Child<Text>("mescore");
  const bool on_the_bar = widths.me >= EQUAL_SCORES_LENGTH;
  mescore->SetNumber(meScoresInt);
  mescore->Object().SetParent(on_the_bar ? meScoreShows : _this->Child("mescoreimage"));
  mescore->Object().SetPosition({on_the_bar ? widths.me / 2 : 0, 0});
}

void MGameVS::TimeDowning() {
  realyTime -= Time::Delta();
  const auto seconds = static_cast<int>(std::max(realyTime, 0.0));
  // The text is written only when the whole second changes: the first frame of 90 seconds leaves
  // 89 and a fraction, shown as 01:29.
  if (std::exchange(showingTime, seconds) != seconds) ConverToTime();
  // Fractions are cut off, so the time is up once less than a second is left. The callback is
  // taken out before it runs, which keeps it to one run.
  if (seconds == 0) std::exchange(VS_Over, {})();
}

void MGameVS::ConverToTime() {
  _this->Child<Text>("vstimedown")
      ->SetText(fmt::format("{:02}:{:02}", showingTime / ONE_Minute_Seconds, showingTime % ONE_Minute_Seconds));
}

void MGameVS::GameOver() { _this->Child<Text>("vstimedown")->SetText(""); }

}  // namespace tumblo

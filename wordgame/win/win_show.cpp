/*
 * Presents a won level: SetData fills in the labels and the pack's bar, then plays what the win
 * earned. For an ordinary win the coins fly and the amounts count up while the next button is
 * already usable. When a pack is completed the steps form a chain: the tokens count up,
 * DoThemePassAnimation fills the bar, ThemeChangeOver shows the new pack and its reward, and the
 * end of that reward's flight enables the next button. Amounts are added with saturation, so large
 * values stop at the limit instead of overflowing.
 */
#include "wordgame/win/win_show.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/io/prefs.h"
#include "framework/core/looper.h"
#include "framework/core/saturate.h"
#include "framework/pictures/async_image_download.h"
#include "framework/timing/game_util.h"
#include "online/events/log_event_manager.h"
#include "wordgame/common/routes.h"
#include "wordgame/offers/reward_video.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/rewards/currency_tip.h"
#include "wordgame/settings/application_score.h"
#include "wordgame/word_zone.h"

namespace tumblo {
namespace {

// The bar of a pack's last level waits here for the coins, and then runs to its end.
constexpr float kFillBeforePackEnd = 0.7f;
constexpr float processOnceAdd = 0.01f;  // with each physics step

}  // namespace

void WinShow::OnCreate() {
  layer = Layer::ChessUILayer;
  top_bar_.Bind(Child("Top"), LogEventType::GameWin_Click_DiamondCash, LogEventType::GameWin_Click_Token);
  OnClick("backhome", {this, &WinShow::ClickBackHome});
  bestscore = Child<Text>("Middle/bestscore");
  process = Child<Image>("Bottom/process");
  passThemeAni = Child<Animation>("Bottom/themepasshat");
  nextLevelBtn = OnClick("Bottom/nextlevelbtn", {this, &WinShow::DoNextLevelClick})->Get<Button>();
  // Drawn once when the screen is created, and compared in ShowFBBanner with Pass_Now, which
  // counts the calls of SetData.
  SHOW_PASS = Random::Range(3, 6);

  PlayerInfoManager& player = PlayerInfoManager::Instance();
  player.RegistChangeAction(GameCurrencyType::Intelligence, {this, &WinShow::SetIntelligence});
  SetIntelligence(player.GetGameCurrency(GameCurrencyType::Intelligence));
  top_bar_.ShowAmounts();
}

std::optional<MapReward> WinShow::PackEnteredBy(int level, int addGold) {
  // With a pack of levels 11 to 20, passing 20 for the first time gives the reward of the pack
  // that holds 21; passing 19, or 20 again, gives none.
  if (addGold <= 0 || level != WordZone::GetLevelSingleTheme(level).end_level) return std::nullopt;
  return WordZone::GetLevelSingleTheme(SaturatedSum(level, 1)).reward;
}

void WinShow::SetData(const MapConfig& mapConfig, int oldGold, int addGold, int oldCash, int addCash,
                      std::optional<GameGoldState> pack) {
  // Counts replays too, so they also bring the rating prompt nearer.
  ++Pass_Now;
  const int level = gamePlayLevel = mapConfig.level;
  const SingleTheme& shown = WordZone::GetLevelSingleTheme(level);
  Child<Text>("levelpass")->SetText(fmt::format("LEVEL {0} COMPLETE", level));
  Child<Text>("nextlevel")->SetText(fmt::format("LEVEL {0}", NextLevel()));
  passThemeAni->Rewind();
  // In a pack of levels 11 to 20, level 13 counts as 13 - 11 + 1 = 3 done. The 64-bit arithmetic
  // keeps extreme level numbers from overflowing before Saturate brings the result back into
  // range.
  ShowPack(shown, Saturate(std::int64_t{level} - shown.start_level + 1));

  const bool completes_pack = addGold > 0 && pack;
  // A completed pack keeps the button disabled until ThemeChangeOver has shown the reward, so the
  // player cannot leave by it halfway through the chain.
  SetNextEnabled(!completes_pack);
  // Without tokens there is nothing to play, and addCash and pack are left aside as well.
  if (addGold <= 0) {
    top_bar_.ShowAmounts();
    return ShowFBBanner();
  }

  // The bar starts from the amounts before the win, so that the counting has something to add to.
  top_bar_.SetGold(oldGold);
  top_bar_.SetCash(oldCash);
  // Any unit but tokens counts on the cash.
  const GameCurrencyType pack_counted = completes_pack && CurrencyOf(pack->unit) != GameCurrencyType::Gold
                                            ? GameCurrencyType::Cash
                                            : GameCurrencyType::Gold;
  if (completes_pack) {
    // Replaces the full bar that ShowPack has just set for the last level of the pack.
    process->SetFillAmount(kFillBeforePackEnd);
    pack_reward_ = *pack;
    // The pack's count continues where the level's count ends: 100 tokens and a gain of 20 make it
    // start at 120. A negative addCash counts as 0, because no cash count is played for it.
    pack_counted_from_ = pack_counted == GameCurrencyType::Gold ? SaturatedSum(oldGold, addGold)
                                                                : SaturatedSum(oldCash, std::max(addCash, 0));
    // The pack animation hangs on the end of the count, not on the last coin being sent. The final
    // argument is true for the currency in which the pack's own count will follow.
    PlayReward(GameCurrencyType::Gold, oldGold, addGold, {},
               {this, [this, level] { StartRoutine(this, DoThemePassAnimation(level)); }},
               pack_counted == GameCurrencyType::Gold);
  } else {
    const auto ask_for_rating = [this] { GameUtil::Delay(0.5f, {this, &WinShow::ShowFBBanner}); };
    PlayReward(GameCurrencyType::Gold, oldGold, addGold, {this, ask_for_rating}, {}, false);
  }
  if (addCash > 0) {
    PlayReward(GameCurrencyType::Cash, oldCash, addCash, {}, {},
               completes_pack && pack_counted == GameCurrencyType::Cash);
  }
}

void WinShow::ShowPack(const SingleTheme& pack, int done) {
  AsyncImageDownload::Instance().AsyncLoadGameBG(pack.bgurl, mPrefab->Get<Image>());
  AsyncImageDownload::Instance().AsyncLoadGameBG(pack.icon, Child<Image>("themeicon"));
  const int total = Saturate(std::int64_t{pack.end_level} - pack.start_level + 1);
  // Level 3 of 10 fills the bar to 0.3. The lower limit of 1 avoids dividing by zero when the
  // pack's range is empty.
  process->SetFillAmount(static_cast<float>(done) / static_cast<float>(std::max(total, 1)));
  Child<Text>("levelprocess")->SetText(fmt::format("{0}/{1}", done, total));
}

void WinShow::PlayReward(GameCurrencyType type, int old, int gain, Action all_sent, Action counted, bool more_follows) {
  const Ref<Node> end = Child(type == GameCurrencyType::Gold ? "flyGold" : "flyDiamond");
  FlyGold::Stream(FlyTypeOf(type), Child("flyStart"), end, std::move(all_sent));
  // The count waits for the time of one flight, so that the number does not rise before coins
  // reach it.
  GameUtil::Delay(FlyGold::kFlySeconds,
                  {this, [=, this] { top_bar_.CountUp(type, old, SaturatedSum(old, gain), counted, more_follows); }});
}

Routine WinShow::DoThemePassAnimation(int level) {
  co_await Seconds(1);
  // The remaining 0.3 at 0.01 a step makes 30 fixed steps. The tween and the wait share this
  // duration, so the pass animation starts when the bar is full.
  const float seconds = (1 - kFillBeforePackEnd) / processOnceAdd * Time::kFixedStep;
  Tween::Number(mPrefab, kFillBeforePackEnd, 1, seconds, {process, &Image::SetFillAmount}).SetEase(Ease::Linear);
  co_await Seconds(seconds);
  passThemeAni->Restart();
  co_await Seconds(0.5f);
  ThemeChangeOver(level);
}

// The win has claimed the pack's reward already, in its own frame, so that closing the game on this screen loses
// nothing: here it is only shown.
void WinShow::ThemeChangeOver(int level) {
  // Level 20 as the end of a pack brings up the pack with level 21, with none of its levels done
  // and an empty bar.
  ShowPack(WordZone::GetLevelSingleTheme(SaturatedSum(level, 1)), 0);

  const GameCurrencyType rewardType = CurrencyOf(pack_reward_.unit);
  const Ref<CurrencyTip> tip = CurrencyTip::GetInstance();
  tip->SetSingleReward(false, pack_reward_.number, rewardType, true);
  tip->DoSingleFlyAnimation(FlyTypeOf(rewardType), {this, [this] {
                                                      SetNextEnabled(true);
                                                      ShowFBBanner();
                                                    }});

  // The same rule as in SetData, so the count runs on the amount that pack_counted_from_ was taken
  // from.
  const GameCurrencyType counted = rewardType == GameCurrencyType::Gold ? rewardType : GameCurrencyType::Cash;
  // Copied into locals, so the delayed count keeps these values even if SetData replaces the
  // members in the meantime.
  const int old = pack_counted_from_;
  const int gain = pack_reward_.number;
  GameUtil::Delay(0.7f, {this, [=, this] { top_bar_.CountUp(counted, old, SaturatedSum(old, gain)); }});
}

void WinShow::SetNextEnabled(bool enabled) {
  nextLevelBtn->SetEnabled(enabled);
  nextLevelBtn->Object().SetOpacity(enabled ? 1 : 0.5f);
}

void WinShow::ShowFBBanner() {
  // With SHOW_PASS at 4, the first three wins pass without a prompt.
  if (!WordZone::ShowAppScore || Pass_Now < SHOW_PASS) return;
  Looper::Log("show app score");
  // The flag stops further prompts in this run, and the stored value makes ApplyStartData leave
  // the flag off in later runs.
  WordZone::ShowAppScore = false;
  Prefs::SetInt(kRatingShownKey, 1);
  ShowScreen<ApplicationScore>();
}

void WinShow::DoNextLevelClick() {
  LogEventManager::Instance().UIActionEvent(LogEventType::GameWin_Click_GoGame, std::to_string(NextLevel()));
  GoGame();
}

void WinShow::GoGame() { StartLevel(NextLevel(), this); }

// Leads to the next level just as the button does, but reports the advertisement instead of a
// click.
void WinShow::OnInterstitialShowCall(const std::string& placementId) {
  AdsReport(LogEventType::SeeInterstitialAds, placementId);
  GoGame();
}

void WinShow::ClickBackHome() {
  ReturnHome();
  HideScreen<WinShow>();
}

}  // namespace tumblo

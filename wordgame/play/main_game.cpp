/*
 * Runs one level at a time by joining board, letter wheel, hints, bomb and videos through
 * callbacks, and leaves what differs by kind of level to the current mode. InitMap clears the old
 * level, takes the new one and starts Deal, which opens the controls once board and wheel are
 * built. A swiped word goes from the wheel to the board and comes back to CheckAnswerResult. A win
 * or an exit first goes through StopPlay, and Close later hides the screen and clears the level.
 * The flags dealt_, IsOver and tiger_flying_ reach the controls only when RefreshControls runs.
 */
#include "wordgame/play/main_game.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/graphics/image.h"
#include "engine/io/prefs.h"
#include "framework/pictures/async_image_download.h"
#include "framework/text/letter_case.h"
#include "framework/timing/game_util.h"
#include "online/ads/rewrad_video_ads_manager.h"
#include "online/events/log_event_manager.h"
#include "online/events/log_event_type.h"
#include "wordgame/common/notch.h"
#include "wordgame/offers/reward_video.h"
#include "wordgame/offers/watch_ad_golds.h"
#include "wordgame/packs/theme.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/redeem/dimand_cash.h"
#include "wordgame/settings/setting.h"

namespace tumblo {
namespace {

// The level on which a hand shows how to swipe.
constexpr int kDemonstratedLevel = 1;
constexpr float kDealStepSeconds = 0.1f;
constexpr float kExitDelay = 0.5f;
constexpr float extraAnimationTime = 0.4f;

// The binary search needs WordsDictionary to be sorted and in lower case, since only the word
// looked up is converted.
bool WordIsInDic(std::string_view word) { return std::ranges::binary_search(WordZone::WordsDictionary, ToLower(word)); }

std::string TitleOf(GAMEType gameType, int level) {
  if (gameType == GAMEType::Normal) return fmt::format("LEVEL {0}", level);
  return gameType == GAMEType::Challenge ? "CHALLENGE" : "VS";
}

LogEventManager& Events() { return LogEventManager::Instance(); }

}  // namespace

void MainGame::OnCreate() {
  layer = Layer::ChessUILayer;
  BindBoardAndWheel();
  BindButtons();
  BindBooster();
  challenge_mode_.InitPrefab(Child("Top/challenge"));
  versus_mode_.InitPrefab(Child("Top/vsshow"));
  hints_.Init(mPrefab);
  hints_.SetTipToGetFreeGold = {this, &MainGame::SetTipToGetFreeGold};
  hints_.waiting_changed = {this, &MainGame::RefreshControls};
  extraWordView.InitPrefab(Child("ExtraWords"));
  gameFirstAds.InitPrefab(Child("FirstAdTips"));
  gameFirstAds.seeAds = {this, &MainGame::SeeAdsVideo};
  RewradVideoAdsManager::GetInstance().HASAds = {this, &MainGame::CheckHASAds};

  golds = Child<Text>("Top/Gold/golds");
  PlayerInfoManager::Instance().RegistChangeAction(GameCurrencyType::Gold, {this, &MainGame::SetGold});
  SetGold(PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Gold));
  MoveBelowNotch(Child("Top"));
}

void MainGame::BindBoardAndWheel() {
  mapManager.InitObj(Child("BlockParent"));
  mapManager.UserWin = {this, &MainGame::GameWin};
  mapManager.CheckWordRight = {this, &MainGame::CheckAnswerResult};
  mapManager.FillTiger = {this, &MainGame::OnTigerFILL};
  mapManager.TigerAnimation = {this, &MainGame::OnTigerAnimationing};
  wordManager.InitObj(Child("BottomWord/Word"));
  wordManager.StartCheckAnswer = {&mapManager, &MapManager::CheckSelectWord};
  // The argument is ignored because RefreshControls asks the wheel itself and weighs the answer
  // with the other conditions.
  wordManager.TIPCall = {this, [this](bool /*isTiping*/) { RefreshControls(); }};
}

void MainGame::BindButtons() {
  OnClick("Top/backhome", {this, &MainGame::GoHome});
  OnClick("Top/Gold", {this, &MainGame::ClickGold});
  OnClick("Top/setting", {this, &MainGame::OpenSetting});
  OnClick("Top/moretheme", {this, &MainGame::OpenTheme});
  OnClick("Top/PassLevel", {this, &MainGame::GameWin});
  OnClick("Left/otherwords", {this, &MainGame::OpenExtraWord});
  OnClick("Right/video", {this, &MainGame::ClickVideo});
  OnClick("Right/resortselect", {this, &MainGame::ReSortSelect});
  OnClick("Right/Diamond", {this, &MainGame::ClickDiamond})->SetActive(!PlayZone::IsIosStoreCheck);
  for (const char* worth : {"video/videoget", "noads/novideoget"}) {
    Child<Text>(worth)->SetText(fmt::format("+{}", WordZone::AdFreeTokenWorth));
  }
}

void MainGame::BindBooster() {
  bombtip = OnClick("Right/bombtip", {this, &MainGame::DoBombTip});
  BOMBTipsCtrl.CompleteBOMB = {this, &MainGame::CompleteBOMBTip};
  gameSuperTip.InitPrefab(Child("SuperTips"));
  gameSuperTip.ClickUse = {this, &MainGame::DoBombTip};
  gameSuperTip.SeeAds = {this, &MainGame::AdsShowSuccess};
}

// --- The course of a level

void MainGame::InitMap(const MapConfig& mapConfig, PlayMode& mode) {
  const int level = mapConfig.level;
  Events().UIShowEvent(LogEventType::ShowGame, level);
  // Must come before mode_ and play_ change, so that the old mode hears OnClear. It also turns
  // GAMEING off, which is why that is set again below.
  Clear(OverState::Replaced);
  mode_ = mode;
  play_.mapConfig = mapConfig;
  play_.startTime = WallClock::UtcMillis();
  WordZone::GAMEING = true;
  IsOver = false;

  AsyncImageDownload::Instance().AsyncLoadGameBG(WordZone::GetLevelSingleTheme(level).bgurl, mPrefab->Get<Image>());
  const Ref<Text> levelshow = Child<Text>("Top/levelshow");
  levelshow->SetText(TitleOf(mode.Type(), level));
  // In a mode without a counter the tigers fly to the level title instead.
  mapManager.top_TigerFly_End = mode.TigerCounter() ? mode.TigerCounter() : levelshow->Object();
  hints_.StartLevel();
  bombtip->SetActive(false);
  BOMBTipsCtrl.InitMapLevel(level, mode.Type());
  CheckHASAds(HasRewardVideo());
  RefreshControls();

  // Kept so that GoHome and Clear can stop a deal that is still under way. Until it finishes,
  // dealt_ is false and the controls stay locked.
  dealing_ = StartRoutine(this, Deal());
  GameUtil::Delay(1, {this, &MainGame::TopUpVideos});
  mode.OnStart();
}

Routine MainGame::Deal() {
  const MapConfig& mapConfig = play_.mapConfig;
  co_await Seconds(kDealStepSeconds);
  mapManager.CanSetTiger = mode_->WantsTiger();
  // A level without letters never gets as far as the board. Either failure ends play and leaves
  // the screen with dealt_ still false, so nothing can be swiped on a half-built level.
  if (mapConfig.word.IsEmpty() || !mapManager.MapReader(mapConfig, mode_->Type())) {
    StopPlay();
    DelayExitUI(0, OverState::Quit);
    co_return MapManager::ShowMapError(mapConfig.level);
  }
  co_await Seconds(kDealStepSeconds);
  wordManager.CreateWord(mapConfig.word);
  // Set only when both board and wheel exist; the refresh after it is what unlocks them.
  dealt_ = true;
  RefreshControls();
  if (mapConfig.level == kDemonstratedLevel && !IsOver) wordManager.DoWordTip("CAT");
}

void MainGame::TopUpVideos() {
  // The exchange yields the old value, so the first level started on this screen loads no videos
  // and each later one does.
  if (!std::exchange(FirstGame, false)) PlayZone::DoAdsLoad();
}

void MainGame::OnUpdate() {
  // Between the end of play and the next InitMap, neither the hint shine, the bomb's timer nor the
  // mode moves on.
  if (IsOver) return;
  hints_.BtnShineDown();
  BOMBTipsCtrl.StayTimeDown(Time::Delta());
  mode_->OnUpdate();
}

// The one place that says who may move, so that the end of one wait cannot cut another short.
void MainGame::RefreshControls() {
  const bool in_play = dealt_ && !IsOver && !tiger_flying_;
  // The two locks differ: a tip shown on the wheel blocks the hint buttons but leaves the wheel
  // open, while a direct hint waiting for its cell blocks the wheel but not the hint buttons.
  hints_.SetTipBtnEnable(in_play && !wordManager.GetIsTiping());
  wordManager.CanSelect(in_play && !hints_.IsWaitingForCell());
}

void MainGame::StopPlay() {
  play_.passTime = WallClock::UtcMillis();
  // Set before the direct hint is dropped, since waiting_changed leads back to RefreshControls and
  // would otherwise find the level still in play.
  IsOver = true;
  hints_.StopDirectTip();
  gameSuperTip.CloseUI();
  RefreshControls();
}

void MainGame::GameWin() {
  // Keeps a second win signal from reaching OnWin and being rewarded again. StopPlay goes ahead of
  // OnWin because it stamps passTime, from which the mode works out the speed.
  if (IsOver) return;
  StopPlay();
  Child("Confetti")->SetActive(true);
  mode_->OnWin();
}

void MainGame::GoHome() {
  if (IsOver || (wordManager.GetIsTiping() && mapManager.CanExit())) return;
  StopPlay();
  // Without this, a player who leaves during the deal could have the wheel built while the board
  // is animating out.
  GameUtil::StopDelay(dealing_);
  mapManager.DoExitAnimation({this, [this] { DelayExitUI(kExitDelay, OverState::Quit); }});
}

void MainGame::DelayExitUI(float delayTime, OverState exitType) {
  GameUtil::Delay(delayTime, {this, [this, exitType] {
                                // The mode brings up its own screen first, and only then is this
                                // one hidden and cleared.
                                mode_->OnExit();
                                Close(exitType);
                              }});
}

void MainGame::Close(OverState clearState) {
  Show(false);
  Clear(clearState);
}

// Puts the screen back to an empty state for a win, an exit or a replacement. It leaves IsOver
// alone, so after Close the screen still counts as over until InitMap resets it.
void MainGame::Clear(OverState clearState) {
  WordZone::GAMEING = false;
  GameUtil::StopDelay(dealing_);
  dealt_ = tiger_flying_ = false;
  hints_.StopDirectTip();
  mapManager.GameOver(clearState);
  wordManager.GameOver();
  BOMBTipsCtrl.Clear();
  Child("Confetti")->SetActive(false);
  extraWordView.SetVisible(false);
  gameFirstAds.SetVisible(false);
  // Emptied before the count is shown, so that the badge disappears with the words.
  play_.extraWords.clear();
  ShowExtraWordsCount();
  if (mode_) mode_->OnClear(clearState);
  // A replaced level sends nothing and its counts run on: 2 wrong words there and 1 in the next
  // level are reported as 3 under the next level's number.
  if (clearState != OverState::Replaced) ReportLevelInfo(clearState == OverState::Won);
}

void MainGame::ReportLevelInfo(bool pass) {
  // Reads and zeroes the counts in one step, so that no figure is sent twice.
  const LevelCounts counts = std::exchange(play_.counts, {});
  Events().AddLevelInfoEvent(play_.mapConfig.level, pass ? "acccpet" : "reject", counts.USETIP, counts.AdsCount,
                             counts.wordType_Right_count, counts.wordType_Extra_count, counts.wordType_error_count);
}

// --- Words

void MainGame::CheckAnswerResult(const std::string& word, bool isAnswer) {
  // Tested before the dictionary, so a word of the grid is accepted even if the dictionary lacks
  // it. Of the three outcomes, an error passes true to the bomb's SetSelectState, an answer passes
  // false, and a bonus word leaves it alone.
  if (isAnswer) return OnAnswer(word);
  if (WordIsInDic(word)) return OnBonusWord(word);
  BOMBTipsCtrl.SetSelectState(true);
  ++play_.counts.wordType_error_count;
  Events().GameSelectWordEvent(play_.mapConfig.level, word, "Error");
  wordManager.ClearWordValue(true);
}

void MainGame::OnAnswer(const std::string& word) {
  Events().GameSelectWordEvent(play_.mapConfig.level, word, "Right");
  ++play_.counts.wordType_Right_count;
  BOMBTipsCtrl.SetSelectState(false);
  // The hand takes turns: after CAT it shows ACT, and after any other answer CAT, until the level
  // is over.
  if (play_.mapConfig.level == kDemonstratedLevel && !IsOver) wordManager.DoWordTip(word == "CAT" ? "ACT" : "CAT");
  mode_->OnAnswer(word);
  wordManager.ClearWordValue(false);
}

void MainGame::OnBonusWord(const std::string& word) {
  // A repeated bonus word is still counted and logged, but it is not added to the list.
  // GetMapReward pays by the length of that list, so each word pays once.
  const bool known = std::ranges::count(play_.extraWords, word) > 0;
  if (!known) {
    DoExtraWordFlyAnimation();
    play_.extraWords.push_back(word);
    ShowExtraWordsCount();
  }
  ++play_.counts.wordType_Extra_count;
  Events().GameSelectWordEvent(play_.mapConfig.level, word, "Extra");
  wordManager.ClearWordValue(known);
}

void MainGame::ShowExtraWordsCount() {
  Child("otherwordsCount")->SetActive(!play_.extraWords.empty());
  Child<Text>("otherwordsCount/extrawords")->SetNumber(std::ssize(play_.extraWords));
}

void MainGame::DoExtraWordFlyAnimation() {
  const Ref<Node> badge = Child("ValueAnimation");
  // A second word can come while the badge is still in flight. The old tweens must go first, or
  // they would keep moving and fading it, and their end would hide it early; position and opacity
  // are then reset for the new flight.
  Tween::KillAll(badge);
  badge->SetPosition({0, 0});
  badge->SetOpacity(1);
  badge->SetActive(true);
  Tween::Fade(badge, 0, extraAnimationTime).SetEase(Ease::InExpo);
  Tween::MoveOnCanvas(badge, Child("Left/otherwords")->CanvasPosition(), extraAnimationTime)
      .OnComplete({badge, [badge] { badge->SetActive(false); }});
}

// The mode's answer decides whether the board may bring another tiger; a normal level keeps the
// default, which is no.
void MainGame::OnTigerFILL() { mapManager.CanSetTiger = mode_->OnTigerFILL(mapManager.IS_Win()); }

void MainGame::OnTigerAnimationing(bool over) {
  // Locks wheel and hints from the start of a tiger's flight until the call with true.
  tiger_flying_ = !over;
  RefreshControls();
}

// --- The bomb

void MainGame::CompleteBOMBTip(bool showTipUI) { bombtip->SetActive(!showTipUI || gameSuperTip.ShowTip()); }

void MainGame::DoBombTip() {
  // Also reached from the pop-up after a video, by which time the level may have ended.
  if (IsOver) return;
  hints_.StopDirectTip();
  bombtip->SetActive(false);
  BOMBTipsCtrl.DoBOMBTip();
  mapManager.DoBombTip();
}

// --- Videos

void MainGame::CheckHASAds(bool has) {
  Child("Right/video")->SetActive(has);
  Child("Right/noads")->SetActive(!has);
}

void MainGame::ClickVideo() {
  if (Prefs::GetInt(kFirstVideoKey) != 0) return SeeAdsVideo();
  // Stored before the explanation opens, so it appears once even if the player closes it without
  // watching.
  Prefs::SetInt(kFirstVideoKey, 1);
  gameFirstAds.SetVisible(true);
}

void MainGame::SeeAdsVideo() {
  AdsHASReward = true;
  Events().UIActionEvent(LogEventType::Game_Click_SeeAds);
  mode_->OnVideo(true);
  ShowRewardVideo({this, &MainGame::AdsShowSuccess});
}

void MainGame::AdsShowSuccess() {
  CountVideo();
  AdsEnd();
  // Only SeeAdsVideo raises the flag, and reading it lowers it, so one press pays at most once.
  // The video for a bomb ends here too, and it does not raise the flag itself.
  if (std::exchange(AdsHASReward, false)) WatchAdGolds::AdsReportGetReward(golds);
}

void MainGame::SetTipToGetFreeGold() {
  Events().UIActionEvent(LogEventType::Game_TipNoToekn);
  WatchAdGolds::ShowExchange(golds, {this, &MainGame::AdsStart}, {this, &MainGame::AdsEnd});
}

void MainGame::AdsStart() {
  // Videos from the token exchange are counted at their start, those from the video button or the
  // bomb pop-up when they have been watched.
  CountVideo();
  mode_->OnVideo(true);
}

void MainGame::AdsEnd() { mode_->OnVideo(false); }

// A video may end after its level has been cleared and its figures sent, and then it is none of the next level's.
void MainGame::CountVideo() {
  if (WordZone::GAMEING) ++play_.counts.AdsCount;
}

// --- The other buttons

void MainGame::ClickGold() {
  Events().UIActionEvent(LogEventType::Game_Click_Token);
  WatchAdGolds::ShowExchange(golds);
}

void MainGame::ClickDiamond() {
  Events().UIActionEvent(LogEventType::Game_Click_Dollor);
  DimandCash::ShowDimandCash();
}

void MainGame::OpenSetting() {
  Events().UIActionEvent(LogEventType::Game_Click_Setting);
  ShowScreen<Setting>()->OpenSetting(Setting::From::Game);
}

void MainGame::OpenTheme() {
  // Another level must not start while this one's end is still to come.
  if (IsOver) return;
  Events().UIActionEvent(LogEventType::Game_Click_More);
  ShowScreen<Theme>()->SetData(Theme::From::Game);
  // Only hides the screen: the board, the words found and the counts stay until a level is started
  // in its place.
  Show(false);
}

void MainGame::ReSortSelect() {
  // No shuffle while the wheel is showing a tip, as the letters would change places under it.
  if (IsOver || wordManager.GetIsTiping()) return;
  Events().UIActionEvent(LogEventType::Game_Click_ReSortWords);
  wordManager.ReSortWord();
}

void MainGame::OpenExtraWord() {
  if (IsOver) return;
  Events().UIActionEvent(LogEventType::Game_Click_ExtraWord);
  extraWordView.SetData(play_.extraWords);
  extraWordView.SetVisible(true);
}

}  // namespace tumblo

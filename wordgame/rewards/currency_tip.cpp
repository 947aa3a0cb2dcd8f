/*
 * Shows messages and rewards in one shared pop-up, which may be filled again while an earlier
 * filling still has a timer or coins running. SetForm clears the old content and raises use_, and
 * delayed work remembers the number it started with, so it closes the pop-up just for its own
 * filling. Callbacks follow another rule: they run even if the pop-up has been taken over.
 */
#include "wordgame/rewards/currency_tip.h"

#include "engine/motion/animation.h"
#include "framework/timing/game_util.h"
#include "wordgame/common/notch.h"

namespace tumblo {
namespace {

constexpr int ThemeCount = 30;
constexpr float kAutoCloseSeconds = 3;
constexpr float kSecondsAfterLastCoin = 0.6f;

}  // namespace

void CurrencyTip::OnCreate() {
  layer = Layer::ChessPopTipLayer;
  GreatTitle = Child("Back/GreatTitle");
  TipTitle = Child("Back/TipTitle");
  CommonTip = Child<Text>("CommonTip");
  GoldTip = Child("Back/GoldTip");
  DiamondTip = Child("Back/DiamondTip");
  BothReward = Child("Back/BothReward");
  GameBtn = Child("Back/GameBtn");
  okbtn = OnClick("okbtn", {this, &CurrencyTip::OkClick});
  OnClick("GameBtn/adget", {this, &CurrencyTip::Close});
  OnClick("GameBtn/gameok", {this, &CurrencyTip::Close});
  gold_route_ = {Child("GoldTip/goldstart"), Child("Top/goldfly")};
  cash_route_ = {Child("DiamondTip/diamondstart"), Child("Top/diamondfly")};
  MoveBelowNotch(Child("Top"));
}

void CurrencyTip::OnShow(bool shown) {
  if (shown) Child<Animation>("Back")->Restart();
}

void CurrencyTip::SetForm(bool reward, bool isGame) {
  ++use_;
  GreatTitle->SetActive(reward);
  TipTitle->SetActive(!reward);
  GameBtn->SetActive(isGame);
  okbtn->SetActive(!isGame);
  CommonTip->SetText("");
  // All three are turned off, and the caller turns on the one it needs, so an earlier reward does
  // not show behind a message.
  for (const Ref<Node>& tile : {GoldTip, DiamondTip, BothReward}) tile->SetActive(false);
}

void CurrencyTip::SetTip(std::string_view tip, Action call) {
  SetForm(false, false);
  CommonTip->SetText(tip);
  SetOKCall(std::move(call));
}

void CurrencyTip::SetSingleReward(bool isGame, int change, GameCurrencyType type, bool autoClose) {
  SetForm(true, isGame);
  const bool tokens = type == GameCurrencyType::Gold;
  (tokens ? GoldTip : DiamondTip)->SetActive(true);
  Child<Text>(tokens ? "goldnumber" : "diamondnumber")->SetText(GainText(type, change));
  // Read after SetForm has raised it, so the timer belongs to this reward.
  if (autoClose) CloseAfter(kAutoCloseSeconds, use_);
}

void CurrencyTip::SetBothReward(int goldchange, int diamondchange, bool autoClose) {
  SetForm(true, false);
  BothReward->SetActive(true);
  Child<Text>("bothgoldnumber")->SetText(GainText(GameCurrencyType::Gold, goldchange));
  Child<Text>("bothcashnumber")->SetText(GainText(GameCurrencyType::Cash, diamondchange));
  if (autoClose) CloseAfter(kAutoCloseSeconds, use_);
}

void CurrencyTip::DoSingleFlyAnimation(FlyType flyType, Action call) {
  const auto& [start, end] = RouteOf(flyType);
  // The number is taken before the coins fly. If a message fills the pop-up while they are in the
  // air, it stays open, and call still runs.
  FlyGold::Stream(flyType, start, end,
                  {this, [this, call, use = use_] { CloseAfter(kSecondsAfterLastCoin, use, call); }});
}

void CurrencyTip::DoThemePassAnimation(FlyType flyType) {
  const auto& [start, end] = RouteOf(flyType);
  for (int i = 0; i < ThemeCount; ++i) FlyGold::Take()->InitThemeFly(flyType, start, end, FlyGold::kFlySeconds);
}

void CurrencyTip::CloseAfter(float seconds, int use, Action then) {
  GameUtil::Delay(seconds, {this, [this, use, then] {
                              // A timer started at use 4 leaves the pop-up alone once a new
                              // filling has made it 5.
                              if (use == use_) Close();
                              then();
                            }});
}

void CurrencyTip::OkClick() {
  const int use = use_;
  // Emptied before it runs, so that a callback which sets a new one stores it for the next tap
  // instead of chaining it to itself.
  std::exchange(OkCall, {})();
  // If the callback has filled the pop-up again, the number has changed, and closing would hide
  // the new content at once.
  if (use == use_) Close();
}

void CurrencyTip::SetOKCall(Action okCall) {
  if (!OkCall) {
    OkCall = std::move(okCall);
  } else if (okCall) {
    // Joins the two in the order they were set, so one tap runs both. An empty okCall leaves the
    // waiting one as it is.
    OkCall = {this, [first = std::move(OkCall), then = std::move(okCall)] {
                first();
                then();
              }};
  }
}

void CurrencyTip::Close() {
  HideScreen<CurrencyTip>();
  // Runs after the hiding, so a callback that shows the pop-up again is not undone by it.
  std::exchange(OkCall, {})();
}

}  // namespace tumblo

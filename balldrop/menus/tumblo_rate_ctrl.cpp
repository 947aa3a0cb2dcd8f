/*
 * Puts up the rating prompt when the wallet signals that one is due. RateStars redraws the prompt
 * from the number of stars and offers the confirm button only above zero. Closing keeps the prompt
 * for a later signal and stores the time, while confirming destroys it and leaves _this empty,
 * which makes ShowUI ignore further signals.
 */
#include "balldrop/menus/tumblo_rate_ctrl.h"

#include "balldrop/config/tumblo_config.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/graphics/text.h"
#include "engine/io/prefs.h"
#include "online/clock/server_now_time.h"
#include "online/rating/rating_prompt.h"
#include "platform/browser.h"

namespace tumblo {

void TumbloRateCtrl::InitUI(Ref<Node> screen) {
  _this = screen;
  screen->OnClick("bg/close", {this, &TumbloRateCtrl::ClickClose});
  screen->OnClick("canrate", {this, &TumbloRateCtrl::SureRateScores});
  for (int star = 1; star <= kRatingStars; ++star) {
    // The star is captured by value, so each handler keeps its own number from 1 upwards.
    screen->OnClick(fmt::format("gray/{}", star), {this, [this, star] { RateStars(star); }});
  }
  TumbloAssetsCtrl::Instance().rating_due.Add({this, &TumbloRateCtrl::ShowUI});
}

void TumbloRateCtrl::ShowUI() {
  // Balls go on paying behind the prompt, and must not take back the stars that the player has chosen.
  if (!_this || _this->IsActive()) return;
  // Clears the choice left from an earlier showing that was closed without an answer.
  RateStars(0);
  SetEnable(true);
}

void TumbloRateCtrl::RateStars(int star) {
  starFlag = star;
  SetCanRateEnable(star > 0);
  _this->Child<Text>("msg")->SetText(RatingMessage(star));
  // Sibling indexes start at 0, so 3 stars light the children 0, 1 and 2, and 0 stars light none.
  for (const Ref<Node>& lit : _this->Child("light")->Children()) lit->SetActive(lit->SiblingIndex() < star);
}

void TumbloRateCtrl::SetCanRateEnable(bool enable) {
  _this->Child("canrate")->SetActive(enable);
  _this->Child("ratemask")->SetActive(!enable);
}

void TumbloRateCtrl::ClickClose() {
  SetEnable(false);
  Prefs::SetFloat(TumbloConfig::STORE_LAST_RATE_TIME_STAMPS_NAME,
                  static_cast<float>(ServerNowTime::Instance().GetTimeStamp()));
}

void TumbloRateCtrl::SureRateScores() {
  ReportAppScore();
  // Only the full number of stars leads on to the store page; a lower rating is just reported.
  if (starFlag == kRatingStars) Browser::Open(PlayZone::GoogleAppScore);
  TumbloConfig::CAN_RATE = false;
  std::exchange(_this, {})->DestroyNow();
}

void TumbloRateCtrl::ReportAppScore() const { ReportRating(starFlag, "Dovrin"); }

}  // namespace tumblo

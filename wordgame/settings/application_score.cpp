/*
 * Takes a star rating and reports it. Each tap goes through FlagStar, which repaints the row and
 * stores the choice in starFlag; SureStar sends that, closes the screen, and opens the browser
 * only for a full score.
 */
#include "wordgame/settings/application_score.h"

#include "engine/ui/button.h"
#include "online/events/log_event_manager.h"
#include "online/rating/rating_prompt.h"
#include "platform/browser.h"
#include "wordgame/rewards/currency_tip.h"

namespace tumblo {

void ApplicationScore::OnCreate() {
  layer = Layer::ChessPopLayer;
  OnClick("TipClose", [] { HideScreen<ApplicationScore>(); });
  OnClick("surestar", {this, &ApplicationScore::SureStar});
  for (int i = 0; i < kRatingStars; ++i) {
    Child("Back/gray")->ChildAt(i)->Get<Button>()->clicked.Add({this, [this, i] { FlagStar(i); }});
  }
  FlagStar(-1);
}

void ApplicationScore::OnShow(bool shown) {
  if (shown) LogEventManager::Instance().UIShowEvent(LogEventType::ShowAppScore);
}

// The index counts from 0 and starFlag from 1: a tap on the third star passes 2, lights children 0
// to 2 and stores 3, while -1 lights none and stores 0.
void ApplicationScore::FlagStar(int flag) {
  starFlag = flag + 1;
  for (int i = 0; i < kRatingStars; ++i) Child("starts")->ChildAt(i)->SetActive(i <= flag);
  Child<Text>("Back/content")->SetText(RatingMessage(starFlag));
}

void ApplicationScore::SureStar() {
  ReportRating(starFlag, "Lexora");
  LogEventManager::Instance().UIActionEvent(LogEventType::AppScore_Click_RateStar, std::to_string(starFlag));
  HideScreen<ApplicationScore>();
  CurrencyTip::GetInstance()->SetTip("Thank you for your support");
  if (starFlag == kRatingStars) Browser::Open(PlayZone::GoogleAppScore);
}

}  // namespace tumblo

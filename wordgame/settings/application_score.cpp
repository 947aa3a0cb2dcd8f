#include "wordgame/settings/application_score.h"

#include "engine/ui/button.h"
#include "online/events/log_event_manager.h"
#include "platform/browser.h"
#include "protocol/account.h"
#include "wordgame/rewards/currency_tip.h"

namespace tumblo {
namespace {

constexpr int kStars = 5;
constexpr char tipCommon[] = "Please give us five stars in\nreview.It means a lot.";
constexpr char tipToStore[] = "Go Google Store to give star";

}  // namespace

void ApplicationScore::OnCreate() {
  layer = Layer::ChessPopLayer;
  OnClick("TipClose", [] { HideScreen<ApplicationScore>(); });
  OnClick("surestar", {this, &ApplicationScore::SureStar});
  for (int i = 0; i < kStars; ++i) {
    Child("Back/gray")->ChildAt(i)->Get<Button>()->clicked.Add({this, [this, i] { FlagStar(i); }});
  }
  FlagStar(-1);
}

void ApplicationScore::OnShow(bool shown) {
  if (shown) LogEventManager::Instance().UIShowEvent(LogEventType::ShowAppScore);
}

void ApplicationScore::FlagStar(int flag) {
  starFlag = flag + 1;
  for (int i = 0; i < kStars; ++i) Child("starts")->ChildAt(i)->SetActive(i <= flag);
  Child<Text>("Back/content")->SetText(starFlag < kStars ? tipCommon : tipToStore);
}

void ApplicationScore::SureStar() {
  Request<>("/account/feedback", FeedbackBody{.score = static_cast<double>(starFlag), .data = "Lexora"}).Send();
  LogEventManager::Instance().UIActionEvent(LogEventType::AppScore_Click_RateStar, std::to_string(starFlag));
  HideScreen<ApplicationScore>();
  CurrencyTip::GetInstance()->SetTip("Thank you for your support");
  if (starFlag == kStars) Browser::Open(PlayZone::GoogleAppScore);
}

}  // namespace tumblo

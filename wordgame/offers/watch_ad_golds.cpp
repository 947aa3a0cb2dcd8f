#include "wordgame/offers/watch_ad_golds.h"

#include "framework/android/android_toast.h"
#include "framework/core/saturate.h"
#include "online/events/log_event_manager.h"
#include "protocol/ads.h"
#include "wordgame/offers/reward_video.h"
#include "wordgame/player/player_info_manager.h"
#include "wordgame/rewards/add_text_number.h"
#include "wordgame/rewards/currency_tip.h"
#include "wordgame/word_zone.h"

namespace tumblo {
namespace {

constexpr char NOADSTIP[] = "Fail to load Video ads, please try again later.";

}  // namespace

void WatchAdGolds::ShowExchange(Ref<Text> uiText, Action ads_start, Action ads_end) {
  const Ref<WatchAdGolds> offer = ShowScreen<WatchAdGolds>();
  offer->AddAnimationText = uiText;
  offer->AdsStart = std::move(ads_start);
  offer->AdsEnd = std::move(ads_end);
}

void WatchAdGolds::OnCreate() {
  layer = Layer::ChessPopLayer;
  OnClick("CloseWatch", {this, &WatchAdGolds::CloseUI});
  OnClick("watchgoldads", {this, &WatchAdGolds::ClickSeeAds});
  Child<Text>("watchaddgold")->SetText(fmt::format("+{0}", WordZone::AdFreeTokenWorth));
}

void WatchAdGolds::ClickSeeAds() {
  CloseUI();
  LogEventManager::Instance().UIActionEvent(LogEventType::CommonAds_Click_SeeAds);
  if (!HasRewardVideo()) return AndroidToast::ToastShow(NOADSTIP);
  std::exchange(AdsStart, {})();
  ShowRewardVideo({this, &WatchAdGolds::AdsShowSuccess});
}

void WatchAdGolds::AdsShowSuccess() {
  std::exchange(AdsEnd, {})();
  // This pop-up pays, and counts up, at once; the server's reply then says what is held.
  const int held = PlayerInfoManager::Instance().GetGameCurrency(GameCurrencyType::Gold);
  const int worth = WordZone::AdFreeTokenWorth;
  if (AddAnimationText) DoTextAddNumber(AddAnimationText, held, SaturatedSum(held, worth), GameCurrencyType::Gold, 1);
  AdsReportGetReward({});
  PlayerInfoManager::Instance().SetGameCurrency(GameCurrencyType::Gold, worth, true);
}

void WatchAdGolds::AdsReportGetReward(Ref<Text> uiText) {
  constexpr GameCurrencyType kTokens = GameCurrencyType::Gold;
  const int worth = WordZone::AdFreeTokenWorth;
  const Ref<CurrencyTip> tip = CurrencyTip::GetInstance();
  tip->SetSingleReward(false, worth, kTokens, false);
  tip->DoSingleFlyAnimation(FlyType::Gold);

  // The text shows what is held: it counts up only once the server has paid, and to what it holds then.
  const int held = PlayerInfoManager::Instance().GetGameCurrency(kTokens);
  const Action count_up{kNoOwner, [uiText, held] {
                          const int paid = PlayerInfoManager::Instance().GetGameCurrency(kTokens);
                          if (uiText) DoTextAddNumber(uiText, held, paid, kTokens, 1);
                        }};
  const auto claim = [count_up](const Outcome<AdsVideoRewardData>& outcome) {
    if (!outcome.Ok() || !outcome.data.reward) return;
    constexpr int kOwn = PlayerInfoManager::kOwnIncome;
    PlayerInfoManager::Instance().RewardReport(*outcome.data.reward, kOwn, kOwn, 0, count_up);
  };
  Request<AdsVideoRewardData>("/reward/watchVideoReward").Send({kNoOwner, claim});
}

}  // namespace tumblo

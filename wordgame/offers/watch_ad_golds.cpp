#include "wordgame/offers/watch_ad_golds.h"

#include <map>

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
constexpr char kVideoReward[] = "/reward/watchVideoReward";
constexpr GameCurrencyType kTokens = GameCurrencyType::Gold;

// The count-ups of this run's videos, by ticket, waiting for their claims to be paid.
std::map<std::string, Action, std::less<>>& CountUps() {
  static std::map<std::string, Action, std::less<>> count_ups;
  return count_ups;
}

// Every ticket is claimed, also one that an earlier run asked for; a video's own count-up, if it has one, follows the
// payment. A screen may have added the tokens already, so after anything but a ticket the server says what is held.
void ClaimTicket(const Outcome<AdsVideoRewardData>& outcome) {
  if (!outcome.Ok() || !outcome.data.reward) return PlayerInfoManager::Instance().AskForPlayer();
  const MapReward& reward = *outcome.data.reward;
  const Action paid{kNoOwner, [ticket = reward.name.Str()] {
                      const auto count_up = CountUps().find(ticket);
                      if (count_up == CountUps().end()) return;
                      const Action run = std::move(count_up->second);
                      CountUps().erase(count_up);
                      run();
                    }};
  constexpr int kOwn = PlayerInfoManager::kOwnIncome;
  PlayerInfoManager::Instance().RewardReport(reward, kOwn, kOwn, 0, paid);
}

}  // namespace

void WatchAdGolds::ListenToTickets() {
  PlayerInfoManager::Kept().OnAnswer<AdsVideoRewardData>(kVideoReward, &ClaimTicket);
}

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
  // This pop-up pays, and counts up, at once; the server's answers then say what is held, and the count ends on that,
  // since they may come while it runs.
  const int held = PlayerInfoManager::Instance().GetGameCurrency(kTokens);
  const int worth = WordZone::AdFreeTokenWorth;
  if (const Ref<Text> text = AddAnimationText) {
    const Action show_held{
        text, [text] { text->SetText(AmountText(kTokens, PlayerInfoManager::Instance().GetGameCurrency(kTokens))); }};
    DoTextAddNumber(text, held, SaturatedSum(held, worth), kTokens, 1, show_held);
  }
  AdsReportGetReward({});
  PlayerInfoManager::Instance().SetGameCurrency(kTokens, worth, true);
}

void WatchAdGolds::AdsReportGetReward(Ref<Text> uiText) {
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
  // The ticket's own answer comes after the path's handler has claimed it, and before that claim can be answered.
  const auto follow = [count_up](const Outcome<AdsVideoRewardData>& outcome) {
    if (outcome.Ok() && outcome.data.reward) CountUps()[outcome.data.reward->name.Str()] = count_up;
  };
  // Kept, so that a video watched is paid after a failure or a kill too. The server hands out a ticket at each
  // request and pays only the one claimed, so a ticket whose reply was lost costs nothing.
  PlayerInfoManager::Kept().Send(Request<AdsVideoRewardData>(kVideoReward), {kNoOwner, follow});
}

}  // namespace tumblo

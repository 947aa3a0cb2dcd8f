/*
 * Fills one dialog with either the welcome panel or the reward panel that purchases and the VIP
 * gift share. InitUI has to run first, because it finds both panels and binds the buttons. Each
 * face ends in Show, which records it in SHOW_STATE; ClickClose reads that to choose what follows.
 * A welcome leads on to a waiting VIP gift, and a welcome without one, or the gift itself, leads
 * to the store's offers unless the player is new.
 */
#include "balldrop/dialogs/tumblo_wel_ok_ui.h"

#include <algorithm>
#include <cstdint>

#include "balldrop/config/tumblo_config.h"
#include "balldrop/shops/tumblo_mini_store_ctrl.h"
#include "balldrop/startup/login_rewards.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "engine/graphics/text.h"
#include "engine/io/prefs.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/lanuage.h"
#include "online/clock/server_now_time.h"

namespace tumblo {
namespace {

// Bounds both the place table and the loop over the panel's lines, which are named "1" to "4".
// DoGetRewardShow pushes at most this many entries, one for each kind of reward it knows.
constexpr int MAX_REWARD_COUNT = 4;
constexpr int kSecondsInADay = 86400;
// By the number of lines, less one.
constexpr Vec2 kLinePlaces[MAX_REWARD_COUNT][MAX_REWARD_COUNT] = {
    {{0, -40}},
    {{0, 40}, {0, -165}},
    {{0, 40}, {-100, -165}, {100, -165}},
    {{-100, 40}, {100, 40}, {-100, -165}, {100, -165}},
};

struct RewardShowUI {
  // Views a string literal in DoGetRewardShow, so it outlives the entry.
  std::string_view icon;
  std::string number;

  // Sets all four icons, not just the wanted one, because a line is reused and may still show the
  // icon of an earlier reward.
  void SetData(const Node& line) const {
    for (const char* name : {"ballicon", "tokenicon", "cashicon", "toolicon"})
      line.Child(name)->SetActive(name == icon);
    line.Child<Text>("number")->SetText(number);
  }
};

}  // namespace

void TumbloWelOKUI::InitUI(Ref<Node> root) {
  _this = root;
  WelcomeObj = root->Child("welobj");
  VipOrOKObj = root->Child("viporokobj");
  for (const char* name : {"bg/close", "bg/ok"}) root->OnClick(name, {this, &TumbloWelOKUI::ClickClose});
  root->Child<Text>("viptitle/Text")->SetText(Lanuage::getValue("Welcome_Vip"));
  root->Child<Text>("oktitle/Text")->SetText(Lanuage::getValue("Welcome_OKVip"));
}

void TumbloWelOKUI::ShowWelcome() {
  const int balls = TumbloAssetsCtrl::Instance().GetAssets(TumbloConfig::COMMON_REWARD_Ball);
  const int props = TumbloAssetsCtrl::Instance().GetAssets(TumbloConfig::COMMON_REWARD_Tools);
  // Nothing has been filled in or switched on yet, so the dialog stays as it was.
  if (balls == 0) return;
  ShowTimeAway();
  WelcomeObj->Child<Text>("ballshow")->SetText(Lanuage::getValue("Welcome_ContentBall", balls));
  WelcomeObj->Child<Text>("toolshow")->SetText(Lanuage::getValue("Welcome_ContentProp", props));
  // Without props the tool row is hidden, and the ball row is moved to stand alone.
  if (props < 1) {
    WelcomeObj->Child("ballobj")->SetPosition({0, -120});
    WelcomeObj->Child("toolobj")->SetActive(false);
  }
  Show(Face::Welcome);
}

void TumbloWelOKUI::ShowTimeAway() {
  const Ref<Text> WelcomeTitle = WelcomeObj->Child<Text>("weltitle");
  const Ref<Text> welTime = WelcomeObj->Child<Text>("time");
  // No stored logout time counts as a first visit: a greeting takes the place of the clock, and
  // its caption is emptied.
  if (!Prefs::HasKey(TumbloConfig::USER_LOG_OUT_TIME)) {
    WelcomeTitle->SetText(Lanuage::getValue("FirstWelcomeTitle"));
    welTime->SetText(Lanuage::getValue("FirstWelcomeDic"));
    welTime->Object().SetPosition({0, 170});
    WelcomeObj->Child<Text>("timetext")->SetText("");
    return;
  }
  // The stored time may be damaged, and a difference of two ints need not fit in one.
  const std::int64_t away = std::max<std::int64_t>(
      std::int64_t{ServerNowTime::Instance().GetSeconds()} - Prefs::GetInt(TumbloConfig::USER_LOG_OUT_TIME), 0);
  WelcomeTitle->SetText(Lanuage::getValue("WelcomeBackTitle"));
  // 3725 seconds show as 01:02:05. Exactly 86400 still shows as 24:00:00, since only a longer
  // absence gets the wording instead. A logout time ahead of the clock was raised to 0 above and
  // shows as 00:00:00.
  welTime->SetText(away > kSecondsInADay ? Lanuage::getValue("Welcome_Weltime")
                                         : fmt::format("{:02}:{:02}:{:02}", away / 3600, away / 60 % 60, away % 60));
}

void TumbloWelOKUI::ShowVipLogin() {
  // The exchange empties the stored gift before it is shown, so a second call does nothing until
  // another gift is stored.
  if (const auto gift = std::exchange(LoginRewards::vipLoginRewardData, std::nullopt))
    ShowRewards(Face::VipGift, *gift);
}

void TumbloWelOKUI::ShowRewards(Face face, const ProduceReward& reward) {
  VipOrOKObj->Child("viptitle")->SetActive(face == Face::VipGift);
  VipOrOKObj->Child("oktitle")->SetActive(face == Face::Purchase);
  DoGetRewardShow(reward);
  SoundManager::inst().PlaySound("com", "Win");
  Show(face);
}

void TumbloWelOKUI::DoGetRewardShow(const ProduceReward& reward) {
  std::vector<RewardShowUI> rewardShows;
  if (reward.ball > 0) rewardShows.push_back({"ballicon", std::to_string(reward.ball)});
  if (reward.token > 0) rewardShows.push_back({"tokenicon", TumbloConfig::GetTokenFormat(reward.token)});
  if (reward.cash > 0) rewardShows.push_back({"cashicon", TumbloConfig::KeepTwoNumber(reward.cash)});
  if (reward.freePropsTimes > 0) rewardShows.push_back({"toolicon", std::to_string(reward.freePropsTimes)});
  for (std::size_t i = 0; i < MAX_REWARD_COUNT; ++i) {
    const Ref<Node> line = VipOrOKObj->Child(std::to_string(i + 1));
    line->SetActive(i < rewardShows.size());
    // Keeps the index below within rewardShows.
    if (!line->IsActive()) continue;
    rewardShows[i].SetData(*line);
    // The row is chosen by the count less one. That would wrap round for an empty list, but then
    // no line is active and the loop never gets here.
    line->SetPosition(kLinePlaces[rewardShows.size() - 1][i]);
  }
}

void TumbloWelOKUI::Show(Face face) {
  SHOW_STATE = face;
  WelcomeObj->SetActive(face == Face::Welcome);
  VipOrOKObj->SetActive(face != Face::Welcome);
  SetEnable(true);
}

void TumbloWelOKUI::ClickClose() {
  // Must come before the steps below: ShowVipLogin enables this same dialog again, and disabling
  // it afterwards would hide the gift.
  SetEnable(false);
  if (SHOW_STATE == Face::Purchase) return;
  if (SHOW_STATE == Face::Welcome && LoginRewards::vipLoginRewardData) return ShowVipLogin();
  if (!TumbloConfig::IS_NEW_USER) TumbloMiniStoreCtrl::Instance().ShowUI(TumbloMiniStoreCtrl::Shelf::Offers);
}

}  // namespace tumblo

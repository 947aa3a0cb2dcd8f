/*
 * Wires the buttons of the debug panels. The three UI panels forward their taps to public slots
 * that other code fills, AdsCheck switches its buttons and keeps a visible log, and AdmobTestPanel
 * calls the ad network itself and writes each outcome to the log. The components look up their
 * nodes in OnAwake or OnStart.
 */
#include "online/carried/scaffolds/debug_panels.h"

#include "framework/config/game_config.h"

namespace tumblo {
namespace {

// Runs whatever the slot holds at the time of the tap.
Action Forward(const Tracked* owner, const Action& slot) {
  // The slot is captured by reference, so a listener assigned after InitUI is still run; a copy
  // would keep the slot as it was then. The slot must therefore live as long as the handler, which
  // holds here because it is a member of the owner.
  return {owner, [&slot] { slot(); }};
}

}  // namespace

TEMPLATE_COMPONENT(AdsCheck);
TEMPLATE_COMPONENT(AdmobTestPanel);

void AdsUI::InitUI(Ref<Node> panel) {
  BaseUI::InitUI(panel);
  panel->OnClick("LoadVideo", Forward(this, OnLoadVideo));
  panel->OnClick("PlayVideo", Forward(this, OnPlayVideo));
}

void SocialUI::InitUI(Ref<Node> panel) {
  BaseUI::InitUI(panel);
  panel->OnClick("Login", Forward(this, OnLogin));
  panel->OnClick("LogEvent", Forward(this, OnLogEvent));
}

void AnalyticsUI::InitUI(Ref<Node> panel) {
  BaseUI::InitUI(panel);
  panel->OnClick("Subscribe", Forward(this, OnSubscribe));
  panel->OnClick("UnSubscribe", Forward(this, OnUnSubscribe));
}

// Adds to the text already shown and puts in no line break, so a caller that wants separate lines
// includes it.
void AdsCheck::SetDebugLog(std::string_view text) { DebugLog->SetText(std::string(DebugLog->GetText()).append(text)); }

// Just one of the two buttons is active after a result: success offers the video, and failure
// leaves the load button for another try.
void AdsCheck::LoadConfigResult(bool success) {
  ShowBtn->SetActive(success);
  LoadConfigBtn->SetActive(!success);
}

// SetDebugLog and LoadConfigResult use the nodes found here, so neither may be called before the
// component has awoken.
void AdsCheck::OnAwake() {
  LoadConfigBtn = Object().Child("LoadConfigBtn");
  ShowBtn = Object().Child("ShowBtn");
  DebugLog = Object().Child<Text>("DebugLog");
  Object().OnClick("ClearLog", {this, [this] { DebugLog->SetText(""); }});
  Object().OnClick("close", {this, [this] { Object().SetActive(false); }});
}

void AdmobTestPanel::OnStart() {
  Object().OnClick("Btn_Init", {this, &AdmobTestPanel::ClickInit});
  Object().OnClick("Btn_Load", {this, &AdmobTestPanel::ClickLoad});
  Object().OnClick("Btn_Show", {this, &AdmobTestPanel::ClickShow});
  Object().OnClick("close", {this, [this] { Object().SetActive(false); }});
}

void AdmobTestPanel::ClickInit() {
  Log::Info("admob test: starting");
  AdmobNetwork::Instance().Initialize({this, [] { Log::Info("admob test: started"); }});
}

void AdmobTestPanel::ClickLoad() {
  const std::string& unit = GameConfig::settings.ads.admob_test_unit;
  // Leaves before anything is created, so an ad from an earlier load stays in place.
  if (unit.empty()) return Log::Info("admob test: the settings name no test ad unit");
  Log::Info("admob test: loading");
  // Builds a handler that fits notifications of different lengths. Each detail gets a trailing
  // space and all are joined: "a" and "b" give "a b ". A notification needs at least one detail,
  // since a fold over + cannot be empty.
  const auto say = [](const char* what) {
    return [what](const auto&... details) { Log::Info("admob test: {} {}", what, ((details + ' ') + ...)); };
  };
  // Assigning the new ad destroys the one held before, so the panel has one ad at a time.
  rewardedAd = AdmobNetwork::Instance().CreateRewardedAd(unit, {.loaded = {this, say("loaded")},
                                                                .load_failed = {this, say("failed to load")},
                                                                .rewarded = {this, say("rewarded")},
                                                                .show_failed = {this, say("failed to show")}});
  rewardedAd->Load();
}

void AdmobTestPanel::ClickShow() {
  Log::Info("admob test: showing");
  // Until a first load there is no ad, and a tap leaves just the log line.
  if (rewardedAd) rewardedAd->Show();
}

}  // namespace tumblo

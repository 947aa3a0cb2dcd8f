// Panels for trying the SDKs by hand. Their templates lie in assets/Debug/.
#pragma once

#include <memory>
#include <string_view>

#include "framework/screens/base_ui.h"
#include "platform/ad_networks.h"

namespace tumblo {

class AdsUI : public BaseUI {
 public:
  Action OnLoadVideo;
  Action OnPlayVideo;

  void InitUI(Ref<Node> panel) override;
};

class SocialUI : public BaseUI {
 public:
  Action OnLogin;
  Action OnLogEvent;

  void InitUI(Ref<Node> panel) override;
};

class AnalyticsUI : public BaseUI {
 public:
  Action OnSubscribe;
  Action OnUnSubscribe;

  void InitUI(Ref<Node> panel) override;
};

// Offers to load the placements, and to show a video once they have loaded.
class AdsCheck : public Component {
 public:
  void SetDebugLog(std::string_view text);
  void LoadConfigResult(bool success);

 private:
  void OnAwake() override;

  Ref<Node> LoadConfigBtn;
  Ref<Node> ShowBtn;
  Ref<Text> DebugLog;
};

// Takes the "admob" network through its three steps, with its test ad unit.
class AdmobTestPanel : public Component {
  void OnStart() override;
  void ClickInit();
  void ClickLoad();
  void ClickShow();

  std::unique_ptr<RewardedAd> rewardedAd;
};

}  // namespace tumblo

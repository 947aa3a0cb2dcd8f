// The home screen, from which everything else of the word game is reached.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/graphics/image.h"
#include "framework/screens/ui_service.h"
#include "wordgame/common/top_bar.h"
#include "wordgame/home/install_app.h"

namespace tumblo {

class Home : public UIService::UI {
 public:
  // Writes the amounts and the level.
  void InitLoginData();
  // From now on they follow the store.
  void RegistRefreshPlayerInfo();

  void DoGoldAni(int oldNumber, int aniOverNumber, Action call = {});
  void DoDiamondAni(int oldNumber, int aniOverNumber, Action call = {});
  // The sparkle on the start button.
  void SetStar(bool state) { Child("GoGame/Starts")->SetActive(state); }
  // The mark on the grades button.
  void CanUpGradeTip(bool show) { Child("canuptip")->SetActive(show); }

 private:
  void OnCreate() override;
  void OnShow(bool shown) override;
  void SetIntelligence(int points);
  void SetLevelShow(int passed);
  void SetMonthAndDay();

  void GoStartGame();
  void OpenSetting();
  void OpenDailyChallenge();
  void OpenVS();
  void OpenRank();
  void OpenUpGrade();
  void ClickDollar();

  void SetAppData();
  void SetInstallApp();
  void CheckPromo();

  TopBar top_bar_;
  Ref<Image> installappBtn;
  InstallApp installApp;
  std::optional<std::int64_t> clickInstallTime;  // milliseconds on the device's clock
};

}  // namespace tumblo

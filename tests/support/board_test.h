// The ball-drop game, from the moment that its board is ready for the first tap.
#pragma once

#include "balldrop/board/tumblo_controller.h"
#include "balldrop/config/tumblo_config.h"
#include "balldrop/themes/tumblo_theme_ctrl.h"
#include "balldrop/wallet/tumblo_assets_ctrl.h"
#include "server/core/game_content.h"
#include "tests/support/online_test.h"
#include "tests/support/stand_ins.h"

namespace tumblo {

inline int Held(std::string_view asset) { return TumbloAssetsCtrl::Instance().GetAssets(asset); }
inline void Give(std::string_view asset, int amount) {
  TumbloAssetsCtrl::Instance().AssetsChanges(asset, amount, true);
}
// This and the helpers that reach through the controller need the board to be loaded, since they
// follow its instance pointer.
inline const BoardParts& Board() { return TumbloController::Instance->Parts(); }
inline BoardRewards& Rewards() { return TumbloController::Instance->Rewards(); }
inline int CountPegs(Peg_Type type) { return static_cast<int>(Board().pegsController->Pegs(type).size()); }
inline std::vector<Ref<Node>> BallsInPlay() { return Scene::Child("DropParent")->Children(); }

// The message goes into the JSON as it is, so it must hold no quotes or backslashes.
inline server::Response Refusal(const std::string& message) {
  return server::Response::Enciphered(fmt::format(R"({{"code":7,"message":"{}"}})", message));
}

// Through the loading bar and whatever greets the player.
inline void EnterBoard(
    AppRun& run, const server::LocalServer::ContentEdit& edit = [](server::GameContent&) {}) {
  // The content is changed before the loading bar runs, so that the game starts with it.
  run.app.Server().EditContent(edit);
  // A failed assertion leaves only this function; the calling test goes on.
  ASSERT_TRUE(ReachesTheGame(run));
  run.Play("wait 0.4");
  while (run.IsShown("WelOKUIObj")) run.Play("tap WelOKUIObj/ok\nwait 0.4");
  if (run.IsShown("MiniStoreUIObj")) run.Play("tap MiniStoreUIObj/close");
}

// Meant to be passed to EnterBoard as its edit, because it changes what a new player starts with.
inline void MakeRich(server::GameContent& content) {
  content.starting_wallet.token = 1'234'567;
  content.starting_wallet.cash = 123'456;
}

class BoardTest : public OnlineTest {
 protected:
  void OpenFromMenu(const std::string& entry) {
    Play("tap settingBtn\nwait 0.6\ntap MoreUIObj/" + entry + "\nwait 0.4");
  }
  void NextSpinShows(int first, int second, int third) {
    // Doubled braces are literal ones to fmt: 1, 2, 3 gives {"code":0,"data":{"indexes":[1,2,3]}}.
    traffic.Answer("/slot/play", {server::Response::Enciphered(fmt::format(
                                     R"({{"code":0,"data":{{"indexes":[{},{},{}]}}}})", first, second, third))});
  }
  void FinishSpin() {
    // The spin must already be under way. Otherwise the wait below would end at once and prove
    // nothing.
    ASSERT_NE(TumbloConfig::SLOT_Status, SlotStatus::Ready);
    ASSERT_TRUE(RunUntil([] { return TumbloConfig::SLOT_Status == SlotStatus::Ready; }));
  }
  void SwitchTheme(std::string_view theme) {
    TumbloThemeCtrl::Instance().ThemeChange(theme);
    ASSERT_TRUE(RunUntil([] { return !TumbloThemeCtrl::Instance().CHANGEING; }));
  }
  // Needs at least one report to have been sent, as there is no last element of an empty list.
  std::string LastReport() { return traffic.Bodies("/reward/report").back(); }
};

}  // namespace tumblo

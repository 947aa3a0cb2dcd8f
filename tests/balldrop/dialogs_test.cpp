// The toast, the tip's queue, the network-error screen, and the choice of theme.
#include "balldrop/dialogs/tumblo_n_error_ui_ctrl.h"
#include "balldrop/dialogs/tumblo_tip_ctrl.h"
#include "balldrop/dialogs/tumblo_toast_ctrl.h"
#include "balldrop/dialogs/tumblo_wel_ok_ui.h"
#include "balldrop/themes/tumblo_theme_ctrl.h"
#include "engine/io/prefs.h"
#include "tests/support/online_test.h"

namespace tumblo {
namespace {

using Dialogs = OnlineTest;

TEST_F(Dialogs, ASecondToastGetsItsOwnThreeSeconds) {
  EnterGame();
  TumbloToastCtrl::Instance().ShowToast("First");
  Play("wait 2");
  TumbloToastCtrl::Instance().ShowToast("Second");
  // At 2.9 seconds into the second toast, 4.9 have passed since the first. If the first one's
  // timer were still running, it would have hidden the second after one second. At 3.1 the second
  // is gone by its own timer.
  Play("wait 2.9\nexpect ToastObj Second\nwait 0.2");
  EXPECT_FALSE(IsShown("ToastObj"));
}

// The stored time of the last visit may be anything at all, and the time away is counted from it.
TEST_F(Dialogs, AWelcomeBackCopesWithAnyStoredTime) {
  EnterGame();
  for (const int stored : {INT32_MIN, INT32_MAX}) {
    Prefs::SetInt("logouttime", stored);
    TumbloWelOKUI::Instance().ShowWelcome();
    Play("wait 0.4");
    // A time far in the past is shown in words, and one that lies ahead counts as no time away,
    // not as a negative one.
    EXPECT_EQ(TextOf("welobj/time"), stored < 0 ? "More than a day" : "00:00:00") << stored;
  }
}

TEST_F(Dialogs, ServerMessagesWaitTheirTurnBehindAQuestion) {
  // Going back brings up the question whether to quit, which the two messages then have to wait
  // behind.
  Play("wait 0.1\nback");
  TumbloTipCtrl::Instance().SetServerTipMessage({.body = "One"});
  TumbloTipCtrl::Instance().SetServerTipMessage({.body = "Two"});
  Play("wait 0.4\ntap Tip/cancel\nwait 0.4\nexpect Tip/content One\ntap Tip/yes\nwait 0.4\nexpect Tip/content Two");
  // The yes that closes the first message must not be taken as an answer to the question before
  // it.
  EXPECT_FALSE(app.HasQuit());
}

TEST_F(Dialogs, TheNetworkErrorScreenCloses) {
  TumbloNErrorUICtrl::Instance().ShowNetError();
  Play("wait 0.5\ntap NetError/cancel");
  EXPECT_FALSE(IsShown("NetError"));
}

TEST_F(Dialogs, AThemeIsStoredAndSwitchedOneAtATime) {
  TumbloThemeCtrl& themes = TumbloThemeCtrl::Instance();
  // No theme has this name, so the game starts with neon, as the "In Use" toast then shows.
  Prefs::SetString("gametheme", "plaid");
  EnterGame();
  themes.ThemeChange("neon");
  Play("wait 0.3\nexpect ToastObj In Use");

  Prefs::SetString("gametheme", "cosy");
  themes.InitTheme();
  EXPECT_FALSE(themes.DEFULT_THEME);
  // The reference turns false once the old scene's root is destroyed, which is how the end of the
  // switch is noticed below.
  const Ref<Node> old_board = Scene::Child("UIRoot");
  themes.ThemeChange("neon");
  // The second request comes while the first is under way and is dropped: neither the scene nor
  // the stored name becomes dark.
  themes.ThemeChange("dark");
  ASSERT_TRUE(RunUntil([&] { return !old_board; }));
  EXPECT_EQ(Scene::Name(), "TumbloNeon");
  EXPECT_EQ(Prefs::GetString("gametheme"), "neon");
  EXPECT_TRUE(themes.DEFULT_THEME);
}

}  // namespace
}  // namespace tumblo

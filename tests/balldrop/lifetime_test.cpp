// What is under way on the board when the theme changes.
#include "engine/io/web.h"
#include "tests/support/board_test.h"

namespace tumblo {
namespace {

using testing::HasSubstr;

TEST_F(BoardTest, PaidSpinsWaitingForTheMachineSurviveAThemeSwitch) {
  EnterBoard(*this);
  Web::HoldReplies(true);
  Rewards().StartSlotsGame(false, SpinType::Gate);
  Rewards().GetFloatRewards("MoreSlot");
  Rewards().GetFloatRewards("SpinNow");
  // The gate's spin is still without its answer, so the other two stay queued behind it when the
  // theme changes.
  Play("wait 2.5");
  SwitchTheme("dark");
  Web::HoldReplies(false);
  Play("wait 20");
  // Four requests for three spins: the new board repeats the unanswered one before it takes up the
  // queue.
  EXPECT_THAT(traffic.Bodies("/slot/play"),
              testing::ElementsAre(HasSubstr(R"("unit":"")"), HasSubstr(R"("unit":"")"), HasSubstr(R"("unit":"ads")"),
                                   HasSubstr(R"("unit":"props")")));
  // Spins left here would be played again after another switch.
  EXPECT_TRUE(ValueSaveOnThemeChange::SPINS_WAITING.empty());
}

}  // namespace
}  // namespace tumblo

// A board at rest costs nothing from frame to frame but the frame itself.
#include "tests/support/board_test.h"
#include "tools/bench/allocations.h"

namespace tumblo {
namespace {

// Its countdowns change their texts every second. Letters and the kerning of pairs are cached on first use, so the
// board is given a minute, in which a countdown shows every pair of digits, before the frames are counted.
TEST_F(BoardTest, AnIdleFrameAllocatesNothing) {
  EnterBoard(*this);
  Play("wait 65");
  std::vector<std::int64_t> allocating;
  for (int i = 0; i < 600; ++i) {
    const long before = bench::Allocations();
    app.Frame();
    if (bench::Allocations() != before) allocating.push_back(Time::FrameCount());
  }
  EXPECT_THAT(allocating, testing::IsEmpty());
}

}  // namespace
}  // namespace tumblo

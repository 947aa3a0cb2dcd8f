// Counts the uses of `new`, by taking its place in this program.
#pragma once

namespace tumblo::bench {

// Those of the calling thread, so far.
long Allocations();

}  // namespace tumblo::bench

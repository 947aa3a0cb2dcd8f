/*
 * Reads the rivals content, handing over the call's base URL, and returns the list it holds afresh
 * on each call.
 */
#include "server/words/rivals.h"

#include "server/core/game_content.h"

namespace tumblo::server {
namespace {

struct RivalsFile {
  RECORD;
  FIELD(std::vector<Rival>, rivals);
};

}  // namespace

std::vector<Rival> Rivals(const Call& call) { return ReadContent<RivalsFile>("rivals", call.base_url).rivals; }

}  // namespace tumblo::server

// The invented players who keep the real one company on the ladder and the leaderboards.
#pragma once

#include <string>
#include <vector>

#include "server/core/api.h"

namespace tumblo::server {

struct Rival {
  RECORD;
  FIELD(int, uid);  // below that of any account
  FIELD(std::string, name);
  FIELD(std::string, avatar);
  FIELD(int, versus_score);
  FIELD(int, tokens);
  FIELD(int, tokens_a_day);  // on average
};

// As assets/Server/rivals.json has them.
std::vector<Rival> Rivals(const Call& call);

}  // namespace tumblo::server

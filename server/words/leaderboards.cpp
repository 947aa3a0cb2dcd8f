// The two token leaderboards, on which the player stands among the practice players.
#include <algorithm>

#include "protocol/leaderboard.h"
#include "server/core/api.h"
#include "server/features/features.h"
#include "server/words/rivals.h"

namespace tumblo::server {
namespace {

// On equal tokens the player stands behind.
LeaderboardBackData Board(Call& call, int own_tokens, const std::function<int(const Rival&)>& tokens_of) {
  // tokens_of is called once for each rival, in the order of Rivals, and the sort uses the stored
  // results. Daily depends on this, as its function draws new dice at every call.
  std::vector<LeaderboardPlayer> list;
  for (const Rival& rival : Rivals(call)) list.push_back({rival.avatar, rival.name, tokens_of(rival)});
  std::ranges::stable_sort(list, std::greater(), &LeaderboardPlayer::token);

  const PlayerInfo me = call.DescribePlayer();
  // Finds the first rival with fewer tokens. With 50, 40, 40, 30 and 40 of one's own, that is
  // index 3, so the rank is 4. The rank is taken before the insertion, which makes the iterator
  // invalid.
  const auto place = std::ranges::upper_bound(list, own_tokens, std::greater(), &LeaderboardPlayer::token);
  const int rank = static_cast<int>(place - list.begin()) + 1;
  list.insert(place, {me.avatar, me.name, own_tokens});
  return {.selfRank = rank,
          .selfToken = own_tokens,
          .today = call.now.Day(),
          .todayFormat = call.now.Day(),
          .userRankList = list};
}

LeaderboardBackData Overall(Call& call, const LeaderboardBody&) {
  // A negative balance is shown and ranked as 0.
  return Board(call, std::max(call.player.token, 0), &Rival::tokens);
}

LeaderboardBackData Daily(Call& call, const LeaderboardBody&) {
  // The dice are asked for by date, which keeps the draws tied to the day. One set serves all
  // rivals in turn, each getting half its daily rate plus a draw bounded by that rate.
  Dice dice = call.DiceFor("daily board", call.now.Date().time_since_epoch().count());
  return Board(call, call.player.TokensEarnedToday(call.now),
               [&](const Rival& rival) { return rival.tokens_a_day / 2 + dice.Below(rival.tokens_a_day); });
}

}  // namespace

void AddLeaderboards(Api& api) {
  api.Post("/account/leaderboard", Overall);
  api.Post("/account/dailyboard", Daily);
}

}  // namespace tumblo::server

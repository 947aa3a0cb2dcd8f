// What the word game claims and spends: rewards of every type, videos for tokens, and hints.
#include "server/words/word_rewards.h"

#include "server/core/game_content.h"
#include "server/features/features.h"

namespace tumblo::server {
namespace {

constexpr const char* kVideo = "video";
constexpr int kTokensPerCent = 100;

GameGoldState VideoIncome(Call& call) { return {call.content.start.adTokenWorth, kToken}; }

// The check comes before anything is earned, so a refusal pays nothing. What is paid are the
// claim's own numbers, so the check for each type has to compare them with what is due, as
// RequireIncome does.
PlayerInfo Claim(Call& call, const AddActionBody& body) {
  const RewardAction& claim = body.action;
  RequireWellFormed(claim.uid == call.player.uid);
  Api::CheckClaim(call, claim);
  call.Earn(kToken, claim.tokenIncome);
  call.Earn(kCash, claim.cashIncome);
  call.Earn(kIntelligence, claim.intelligenceIncome);
  call.Earn(kStar, claim.starIncome);
  return call.DescribePlayer();
}

// A ticket, which the app then claims.
AdsVideoRewardData OfferVideoReward(Call& call, const Common&) {
  const std::string ticket = std::to_string(call.Tally(kVideo));
  call.db.Run("INSERT INTO video_tickets VALUES (?, ?)", call.player.uid, ticket);
  return {.reward = MapReward{.type = kVideo,
                              .name = ticket,
                              .income = VideoIncome(call),
                              .cost = {0, kToken},
                              .timestamp = call.now.Timestamp(),
                              .today = call.now.Day()}};
}

void CheckVideoClaim(Call& call, const RewardAction& claim) {
  // Deleting the ticket is both the test and the use of it: a second claim with the same ticket
  // finds no row and is refused.
  RequireDue(call.db.Run("DELETE FROM video_tickets WHERE uid = ? AND ticket = ?", call.player.uid, claim.name.Str()) >
             0);
  RequireIncome(claim, VideoIncome(call));
}

PlayerInfo PayForHint(Call& call, const UseTipsBody& body) {
  call.player.Pay(body.cost);
  return call.DescribePlayer();
}

// The wallet in cents, worth reporting once a day.
UserWorthData Worth(Call& call, const Common&) {
  // The division drops the remainder: 30 cents and 250 tokens are worth 32. The day is part of the
  // tally's name, so each day has its own.
  return {.needReport = call.Tally("worth " + call.now.Day()) == 0,
          .worth = call.player.cash + call.player.token / kTokensPerCent};
}

}  // namespace

void RequireDue(bool due) {
  if (!due) throw Refusal("There is no such reward to collect.");
}

// Asking for less is refused as well. For an income of 50 tokens, the claim must have 50 tokens
// and zero cash, stars and intelligence; no income checked here can include intelligence.
void RequireIncome(const RewardAction& claim, const GameGoldState& income) {
  RequireDue(claim.tokenIncome == In(kToken, income) && claim.cashIncome == In(kCash, income) &&
             claim.starIncome == In(kStar, income) && claim.intelligenceIncome == 0);
}

// One insert both tests and marks. The primary key covers player, type and key, so a repeat is
// ignored, changes no row and is refused. Call it after the other checks of a claim, since it
// leaves the mark behind.
void MarkClaimed(Call& call, std::string_view type, std::string_view key) {
  if (call.db.Run("INSERT OR IGNORE INTO claims VALUES (?, ?, ?)", call.player.uid, type, key) == 0) {
    throw Refusal("You have collected this reward already.");
  }
}

bool IsClaimed(Call& call, std::string_view type, std::string_view key) {
  return call.db.Any("SELECT 1 FROM claims WHERE uid = ? AND type = ? AND key = ?", call.player.uid, type, key);
}

void AddWordRewards(Api& api) {
  api.Tables(R"(
    CREATE TABLE IF NOT EXISTS claims (uid INTEGER, type TEXT, key TEXT, PRIMARY KEY (uid, type, key));
    CREATE TABLE IF NOT EXISTS video_tickets (uid INTEGER, ticket TEXT, PRIMARY KEY (uid, ticket)))");
  api.Post("/reward/add", Claim);
  api.Post("/reward/watchVideoReward", OfferVideoReward);
  api.Post("/reward/useTips", PayForHint);
  api.Post("/account/worth", Worth);
  // The type given here has to be the one that OfferVideoReward puts into its reward, because the
  // app's claim comes back under it.
  api.OnClaim(kVideo, CheckVideoClaim);
}

}  // namespace tumblo::server

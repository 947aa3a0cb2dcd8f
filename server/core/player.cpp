/*
 * Keeps a player's balances within bounds and stores players and their sessions in two tables. A
 * change of balance passes through BalanceOf, which picks the field, Believable, which refuses odd
 * amounts, and Add, which clamps the result. These changes touch only the Player in memory and
 * last once SavePlayer has written it. CreatePlayerTables has to run before the functions that
 * query.
 */
#include "server/core/player.h"

#include <algorithm>

#include "server/core/refusal.h"
#include "server/core/secrets.h"

namespace tumblo::server {
namespace {

constexpr int kFirstUid = 100001;
constexpr int kSessionsKept = 8;
constexpr std::size_t kAccessTokenLength = 32;
constexpr std::int64_t kLargestAmount = 100'000'000;
// Leaves the app, which counts in 32 bits, room to go on adding.
constexpr std::int64_t kLargestBalance = 2'000'000'000;

// A pointer to the member lets Earn, RequireFunds and Deduct share one lookup. An unknown unit
// throws before the last return is reached.
int Player::*BalanceOf(std::string_view unit) {
  if (unit == kToken) return &Player::token;
  if (unit == kCash) return &Player::cash;
  if (unit == kIntelligence) return &Player::intelligence;
  RequireWellFormed(unit == kStar);
  return &Player::star;
}

std::int64_t Believable(std::int64_t amount) {
  RequireWellFormed(amount >= 0 && amount <= kLargestAmount);
  return amount;
}

void Add(int& balance, std::int64_t change) {
  // The sum is taken in 64 bits, so it cannot overflow before it is clamped: 1,999,999,999 plus 5
  // ends at 2,000,000,000.
  balance = static_cast<int>(std::clamp(balance + change, -kLargestBalance, kLargestBalance));
}

}  // namespace

void Player::Earn(std::string_view unit, std::int64_t amount, ServerTime now) {
  Add(this->*BalanceOf(unit), Believable(amount));
  if (unit != kToken) return;
  // This must come before income_day moves on, because the stored count only holds for the stored
  // day. After 50 tokens yesterday, earning 20 today leaves 20; with the two lines swapped it
  // would leave 70.
  tokens_earned_that_day = TokensEarnedToday(now);
  income_day = now.Day();
  Add(tokens_earned_that_day, amount);
}

void Player::RequireFunds(const GameGoldState& price) const {
  if (this->*BalanceOf(price.unit) >= Believable(price.number)) return;
  throw Refusal(price.unit == kCash ? "You don't have enough cash." : "You don't have enough tokens.");
}

void Player::Pay(const GameGoldState& price) {
  RequireFunds(price);
  Deduct(price);
}

void Player::Deduct(const GameGoldState& cost) { Add(this->*BalanceOf(cost.unit), -Believable(cost.number)); }

void CreatePlayerTables(Database& db) {
  db.RunScript(R"(
    CREATE TABLE IF NOT EXISTS players (
      uid INTEGER PRIMARY KEY, joined_at INTEGER NOT NULL, name TEXT, avatar TEXT, gender TEXT, facebook_id TEXT,
      token INTEGER, cash INTEGER, intelligence INTEGER, star INTEGER, income_day TEXT, tokens_earned_that_day INTEGER);
    CREATE TABLE IF NOT EXISTS sessions (id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, digest TEXT NOT NULL UNIQUE))");
}

Player NewPlayer(Database& db, ServerTime now) {
  // On an empty table max(uid) is NULL, and so is the sum, which makes coalesce fall back to
  // kFirstUid. The players after that get 100002, 100003 and so on.
  const int uid = db.Value<int>("SELECT coalesce(max(uid) + 1, ?) FROM players", kFirstUid).value();
  db.Run("INSERT INTO players (uid, joined_at) VALUES (?, ?)", uid, now.Timestamp());
  return LoadPlayer(db, uid);
}

Player LoadPlayer(Database& db, int uid) {
  using Text = std::string;
  // The types here, the columns of the SELECT and the fields of Player must keep one order, as the
  // struct is filled by position. Swapping token and cash in one of them would still compile and
  // mix up the balances.
  const auto row = db.Row<int, std::int64_t, Text, Text, Text, Text, int, int, int, int, Text, int>(
      "SELECT uid, joined_at, name, avatar, gender, facebook_id, token, cash, intelligence, star, income_day, "
      "tokens_earned_that_day FROM players WHERE uid = ?",
      uid);
  return std::apply([](const auto&... columns) { return Player{columns...}; }, row.value());
}

void SavePlayer(Database& db, const Player& player) {
  // Writes every column but uid and joined_at, so saving an older copy of a player undoes what was
  // saved in between.
  db.Run(
      "UPDATE players SET name = ?, avatar = ?, gender = ?, facebook_id = ?, token = ?, cash = ?, intelligence = ?, "
      "star = ?, income_day = ?, tokens_earned_that_day = ? WHERE uid = ?",
      player.name, player.avatar, player.gender, player.facebook_id, player.token, player.cash, player.intelligence,
      player.star, player.income_day, player.tokens_earned_that_day, player.uid);
}

std::string OpenSession(Database& db, int uid) {
  std::string access_token = NewToken(kAccessTokenLength);
  db.Run("INSERT INTO sessions (uid, digest) VALUES (?, ?)", uid, Digest(access_token));
  // Skips the newest eight sessions and deletes the rest, so a ninth login ends the oldest. LIMIT
  // -1 means no limit; SQLite takes an OFFSET only after a LIMIT.
  db.Run("DELETE FROM sessions WHERE id IN (SELECT id FROM sessions WHERE uid = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
         uid, kSessionsKept);
  return access_token;
}

bool HasSession(Database& db, int uid, std::string_view access_token) {
  return db.Any("SELECT 1 FROM sessions WHERE uid = ? AND digest = ?", uid, Digest(access_token));
}

}  // namespace tumblo::server

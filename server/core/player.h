// A player's account and wallet, which both games share, and the sessions that prove who is calling.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/common.h"
#include "server/core/database.h"
#include "server/core/server_time.h"

namespace tumblo::server {

inline constexpr const char* kToken = "token";
inline constexpr const char* kCash = "cash";
inline constexpr const char* kIntelligence = "intelligence";
inline constexpr const char* kStar = "star";

struct Player {
  int uid = 0;
  std::int64_t joined_at = 0;
  std::string name;
  std::string avatar;
  std::string gender;
  std::string facebook_id;

  int token = 0;
  int cash = 0;
  int intelligence = 0;
  int star = 0;
  std::string income_day;
  int tokens_earned_that_day = 0;

  // All of these refuse an unknown unit, and an amount that is negative or beyond belief.
  void Earn(std::string_view unit, std::int64_t amount, ServerTime now);
  void RequireFunds(const GameGoldState& price) const;
  void Pay(const GameGoldState& price);
  // For what the app has spent already. It reports peg income late, so the balance may dip below 0 meanwhile.
  void Deduct(const GameGoldState& cost);

  int TokensEarnedToday(ServerTime now) const { return income_day == now.Day() ? tokens_earned_that_day : 0; }

  bool operator==(const Player&) const = default;
};

void CreatePlayerTables(Database& db);
// A player with nothing but an id.
Player NewPlayer(Database& db, ServerTime now);
Player LoadPlayer(Database& db, int uid);
void SavePlayer(Database& db, const Player& player);

// Returns the access token. Only its digest is kept.
std::string OpenSession(Database& db, int uid);
bool HasSession(Database& db, int uid, std::string_view access_token);

}  // namespace tumblo::server

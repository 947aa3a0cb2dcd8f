/*
 * Turns amounts into display text, and peg types into pool kinds and template names, without
 * keeping any state.
 */
#include "balldrop/config/tumblo_config.h"

#include <cstdlib>

namespace tumblo {
namespace {

constexpr int kStonePeg = -1;
constexpr int kGoldPeg = 4;

}  // namespace

std::string TumbloConfig::KeepTwoNumber(int cents) {
  if (cents == 0) return "0";
  // Whole dimes get one decimal: 100 gives "1.0", while 105 gives "1.05".
  return fmt::format("{:.{}f}", cents / 100.0, cents % 10 == 0 ? 1 : 2);
}

std::string TumbloConfig::GoldFormat(int tokens) {
  // Widened first, because the lowest int has no positive counterpart in an int.
  std::string digits = fmt::format("{:02}", std::abs(std::int64_t{tokens}));
  // Working from the right keeps the remaining positions valid: 1234567 takes commas at 4, then 1.
  for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(digits.begin() + at, ',');
  return tokens < 0 ? "-" + digits : digits;
}

std::string TumbloConfig::GetTokenFormat(int tokens) {
  if (tokens < 1'000) return std::to_string(tokens);
  // The division drops the remainder, so 1999 gives "1K".
  return tokens < 1'000'000 ? fmt::format("{}K", tokens / 1'000) : fmt::format("{}M", tokens / 1'000'000);
}

TumbloObjType TumbloConfig::PegTypeEqualPoolType(int pegType) {
  if (pegType == kStonePeg) return TumbloObjType::Peg_Stone;
  return pegType == kGoldPeg ? TumbloObjType::Peg_Gold : TumbloObjType::Peg_Dollor;
}

std::string_view TumbloConfig::GetPegResourcePath(int pegType) {
  if (pegType == kStonePeg) return PEG_PATH_Stone;
  return pegType == kGoldPeg ? PEG_PATH_Gold : PEG_PATH_Dollor;
}

}  // namespace tumblo

// What the word game's screens share for the whole run: the level cache, the packs and the player's progress.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "framework/config/play_zone.h"
#include "protocol/levels.h"
#include "protocol/redeem.h"

namespace tumblo {

enum class GAMEType { Normal, Challenge, VSGame };

enum class IdentityGender { unkown, male, female };

// Both ends are included.
struct LevelRange {
  int startLevel = 1;
  int endLevel = 1;

  bool operator==(const LevelRange&) const = default;
};

struct WordZone : PlayZone {
  // Between the rows of a grid, and between the letters of a wheel.
  static constexpr char splitMapChars = '-';
  // With no more than this many levels of a pack left, a fetch reaches into the next pack.
  static constexpr int MinMapLoad = 5;

  // By level number. It is only ever added to.
  static inline std::map<int, MapConfig> MapConfigs;
  // The highest normal level passed.
  static inline int PassLevel = 0;
  // Far beyond any real level, and far below where counting on from it would overflow.
  static constexpr int kHighestLevel = 1'000'000;
  // Runs after any fetch has been stored. Whoever sets it also clears it.
  static inline Action LevelConfigOver;
  static inline WholeTheme wholeTheme;
  // The words that count as bonus words: lower case, and sorted.
  static inline std::vector<std::string> WordsDictionary;

  static inline IdentityGender UserGender = IdentityGender::unkown;
  // What cash and tokens can be redeemed for.
  static inline Nullable<tumblo::paypalData> paypalData;
  static inline AmazonExchanges amazonExchanges;
  // The tokens that a video pays.
  static inline int AdFreeTokenWorth = 0;
  // Whether the rating prompt may still open by itself.
  static inline bool ShowAppScore = false;
  // A level is in play.
  static inline bool GAMEING = false;

  // Null for a level outside every pack.
  static const SingleTheme* FindPack(int level, std::string* first_category = nullptr);
  // The same, but the very first pack stands in for a missing one.
  static const SingleTheme& GetLevelSingleTheme(int level, std::string* first_category = nullptr);
  // What to fetch for the level after `gameLevel`. When that reaches into the next pack, its backdrop starts to load.
  static LevelRange GetLevelLoadStartAndEnd(int gameLevel);
  // Asks until the server answers. `stored` hears of this fetch alone.
  static void LoadLevelConfig(LevelRange range, Action stored = {});
};

}  // namespace tumblo

/*
 * Maps a level number to the pack that holds it, and fetches level data from the server into the
 * shared cache. Lookups scan the series in `wholeTheme`, so it has to be filled first. They hand
 * out pointers and references into it, which replacing or resizing its lists would leave dangling.
 */
#include "wordgame/word_zone.h"

#include <algorithm>

#include "framework/core/looper.h"
#include "framework/pictures/async_image_download.h"
#include "online/http/request.h"

namespace tumblo {
namespace {

constexpr float kLongestFetchPause = 4;

// Of several series that hold a level, the last decides.
const ThemeSeries* FindSeries(int level, const SingleTheme*& pack) {
  // Within one series the first matching pack wins. With no match, `pack` keeps the caller's
  // value, so callers start it at null.
  const ThemeSeries* found = nullptr;
  for (const ThemeSeries& series : WordZone::wholeTheme.easy) {
    const auto holder = std::ranges::find_if(series.sub_categories, [level](const SingleTheme& candidate) {
      return candidate.start_level <= level && level <= candidate.end_level;
    });
    if (holder == series.sub_categories.end()) continue;
    found = &series;
    pack = &*holder;
  }
  return found;
}

// Steps by address, so both arguments must be the elements inside `wholeTheme` itself, not copies.
// An empty following series gives null; later ones are not tried.
const SingleTheme* PackAfter(const ThemeSeries& series, const SingleTheme& pack) {
  if (&pack != &series.sub_categories.back()) return &pack + 1;
  if (&series == &WordZone::wholeTheme.easy.back()) return nullptr;
  const std::vector<SingleTheme>& following = (&series + 1)->sub_categories;
  return following.empty() ? nullptr : &following.front();
}

}  // namespace

const SingleTheme* WordZone::FindPack(int level, std::string* first_category) {
  const SingleTheme* pack = nullptr;
  const ThemeSeries* series = FindSeries(level, pack);
  if (series && first_category) *first_category = series->first_category;
  return pack;
}

const SingleTheme& WordZone::GetLevelSingleTheme(int level, std::string* first_category) {
  if (const SingleTheme* pack = FindPack(level, first_category)) return *pack;
  // Static, so that the returned reference outlives the call. `first_category` is left untouched
  // in this case.
  static const SingleTheme kNoPack;
  if (wholeTheme.easy.empty() || wholeTheme.easy.front().sub_categories.empty()) return kNoPack;
  if (first_category) *first_category = wholeTheme.easy.front().first_category;
  return wholeTheme.easy.front().sub_categories.front();
}

LevelRange WordZone::GetLevelLoadStartAndEnd(int gameLevel) {
  const int next = gameLevel + 1;
  // Stays at 1 to 1 when no pack holds the next level.
  LevelRange range;
  const SingleTheme* pack = nullptr;
  if (const ThemeSeries* series = FindSeries(next, pack)) {
    range = {pack->start_level, pack->end_level};
    const SingleTheme* following = PackAfter(*series, *pack);
    // For a pack ending at 20, `gameLevel` 14 gives 20 - 15 = 5 and extends the range; 13 gives 6
    // and does not.
    if (following && pack->end_level - next <= MinMapLoad) {
      range.endLevel = following->end_level;
      AsyncImageDownload::Instance().AsyncLoadGameBG(following->bgurl, {});
    }
  }
  Looper::Log("startLevel:{0},endLevel:{1}", range.startLevel, range.endLevel);
  return range;
}

void WordZone::LoadLevelConfig(LevelRange range, Action stored) {
  const auto store = [stored](const Outcome<LevelsData>& outcome) {
    // A level fetched again replaces its old entry. The cache is filled before either callback
    // runs, so both can read the new levels.
    for (const MapConfig& config : outcome.data.questionDatas) MapConfigs[config.level] = config;
    LevelConfigOver();
    stored();
  };
  const LevelBody body{.type = "easy", .startLevel = range.startLevel, .endLevel = range.endLevel};
  Request<LevelsData>("/level/levelsData", body).BackOff(kLongestFetchPause).SendUntilAccepted({kNoOwner, store});
}

}  // namespace tumblo

// The ladder of grades, which the player climbs with intelligence.
#include <algorithm>

#include "server/core/api.h"
#include "server/core/game_content.h"
#include "server/features/features.h"

namespace tumblo::server {
namespace {

UserIdentity Describe(const OneGradeData& grade, const Player& player) {
  // Any other gender, or none, gets the male name and picture.
  const bool female = player.gender == "female";
  const OptionalText& picture = female ? grade.femaleIcon : grade.maleIcon;
  return {.currentScore = player.intelligence,
          .icon = picture,
          .lgIcon = picture,
          .level = grade.level,
          .name = female ? grade.femaleName : grade.maleName,
          .startScore = grade.startScore,
          .endScore = grade.endScore};
}

// The highest grade whose `measure` is within the limit; everybody has the first.
const OneGradeData& HighestGrade(Call& call, int OneGradeData::*measure, int limit) {
  // Needs the grades in ascending order of the measure. With start scores 0, 100 and 300, a limit
  // of 100 finds 300 as the first one above, and so returns the grade that starts at 100.
  const std::vector<OneGradeData>& grades = call.content.word_progress.grades;
  const auto above = std::ranges::upper_bound(grades, limit, {}, measure);
  // A limit below every grade gives the first one; at(0) throws if there are no grades at all.
  return above == grades.begin() ? grades.at(0) : *(above - 1);
}

const OneGradeData& Reached(Call& call) {
  return HighestGrade(call, &OneGradeData::startScore, call.player.intelligence);
}

// Gives two grades: the one the player's intelligence has reached, and the one last obtained
// through Obtain. The first can be ahead of the second until the player obtains it. Without a row
// the level counts as 0, which falls back to the first grade if levels start at 1.
void FillGrades(Call& call, PlayerInfo& info) {
  const auto obtained = call.db.Value<int>("SELECT level FROM grades_obtained WHERE uid = ?", call.player.uid);
  info.identity = Describe(Reached(call), call.player);
  info.obtainedIdentity = Describe(HighestGrade(call, &OneGradeData::level, obtained.value_or(0)), call.player);
}

IdentitysData ListGrades(Call& call, const Common&) {
  return {.identityList = call.content.word_progress.grades, .userBaseInfo = call.DescribePlayer()};
}

PlayerInfo Obtain(Call& call, const Common&) {
  // The grade is worked out here and not taken from the request. Asking again just stores the
  // reached level once more, and the write comes before the description, as FillGrades reads this
  // row.
  call.db.Run("REPLACE INTO grades_obtained VALUES (?, ?)", call.player.uid, Reached(call).level);
  return call.DescribePlayer();
}

}  // namespace

void AddGrades(Api& api) {
  api.Tables("CREATE TABLE IF NOT EXISTS grades_obtained (uid INTEGER PRIMARY KEY, level INTEGER)");
  api.Post("/account/identity", ListGrades);
  api.Post("/account/upgradeIdentity", Obtain);
  api.OnPlayerInfo(FillGrades);
}

}  // namespace tumblo::server

// A grade has a name and a picture for each gender; these are the player's.
#pragma once

#include "protocol/grades.h"
#include "wordgame/word_zone.h"

namespace tumblo {

inline const std::string& GradeName(const OneGradeData& grade) {
  return (WordZone::UserGender == IdentityGender::male ? grade.maleName : grade.femaleName).Str();
}

inline const std::string& GradeIcon(const OneGradeData& grade) {
  return (WordZone::UserGender == IdentityGender::male ? grade.maleIcon : grade.femaleIcon).Str();
}

}  // namespace tumblo

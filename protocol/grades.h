// The word game's ladder of grades.
#pragma once

#include "protocol/account.h"

namespace tumblo {

// A null level or score makes the whole read fail, while a null icon or name is accepted.
struct OneGradeData {
  RECORD;
  FIELD(int, endScore);
  FIELD(OptionalText, femaleIcon);
  FIELD(OptionalText, femaleName);
  FIELD(int, level);
  FIELD(OptionalText, maleIcon);
  FIELD(OptionalText, maleName);
  FIELD(int, startScore);
};

// "/account/identity"
struct IdentitysData {
  RECORD;
  FIELD(std::vector<OneGradeData>, identityList);
  // Null or absent leaves this empty, and following it then throws, so test it first.
  FIELD(Nullable<PlayerInfo>, userBaseInfo);
};
using IdentitysDatasBack = Reply<IdentitysData>;

}  // namespace tumblo

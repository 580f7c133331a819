#pragma once

#include <vector>

namespace qelmara {

class RoleBasic;

// People picked out for one piece of work. Whatever outlives the call keeps ids instead.
using RoleList = std::vector<RoleBasic*>;

// Who joins whom in a primary marriage.
enum class MarriageForm {
  None = 0,
  TakeWife = 1,    // The wife joins her husband's family.
  Uxorilocal = 2,  // The husband joins his wife's family.
};

// The standing job that occupies a person's year. The numbers are the saved record's, and the rows of TbRoleDuty.
enum class RoleDutyKind {
  None = 0,
  Steward = 1,
  FamilyOffice = 2,
  Researcher = 3,
  SchoolTeacher = 4,
  InternalPost = 5,
  SocialTrain = 6,
  HomeRest = 7,
};

}  // namespace qelmara

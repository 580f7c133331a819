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

}  // namespace qelmara

#pragma once

#include "base/ids.h"

namespace qelmara {

class Family;

namespace cfg {
struct FamilySchemeStep;
}

// Chooses the person of the target clan that a scheme step turns on.
class FamilySchemeRoleResolver {
 public:
  // The leader as stored, living or not, or a random living adult; 0 for none.
  static RoleId ResolveKeyRoleId(const Family* clan, const cfg::FamilySchemeStep* step);

 private:
  static RoleId PickRandomAdultRoleId(FamilyId familyId);
};

}  // namespace qelmara

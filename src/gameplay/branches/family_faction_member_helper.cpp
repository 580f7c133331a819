#include "gameplay/branches/family_faction_member_helper.h"

#include "base/unbuilt.h"

namespace qelmara {

void FamilyFactionMemberHelper::RefreshAllKeyRoleIds(Family*) { Unbuilt("key roles"); }

}  // namespace qelmara

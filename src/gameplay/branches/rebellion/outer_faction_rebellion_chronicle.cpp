/*
 * Adds one story entry to the chronicle of each living member of a family. An entry id of 0 or
 * less does nothing. Members are looked up again one by one, so an id without a living role is
 * skipped.
 */
#include "gameplay/branches/rebellion/outer_faction_rebellion_chronicle.h"

#include <vector>

#include "gameplay/families/family.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

void OuterFactionRebellionChronicle::PushToAliveMembers(const Family& family, int entryId) {
  if (entryId <= 0) return;
  const std::vector<RoleId> members = family.livingRoleList();
  for (const RoleId id : members) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    if (role != nullptr && !role->isDead()) RoleChronicleService::PushStory(id, entryId);
  }
}

}  // namespace qelmara

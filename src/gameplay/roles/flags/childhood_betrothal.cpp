/*
 * Keeps a betrothal as two flags, one on each person, each holding the other's id. Binding checks
 * the pair, releases both from earlier promises, then writes both flags and a chronicle record.
 * Every change must treat the two flags as a pair.
 */
#include "config/enums/role_chronicle_type.h"
#include "core/global_defines.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/flags/role_flag_values.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

constexpr int kBetrothalFlag = GlobalDefines::角色Flag_娃娃亲;
constexpr int kRelationBegan = 0;

const msg::RoleFlagEntry* BetrothalOf(RoleId roleId) {
  // GetRole is used rather than GetAliveRole, so a promise can still be found and cleared on
  // someone who is not alive.
  const RoleManager& roles = RoleManager::Instance();
  return roles.roleFlagComponent().GetActiveFlag(roles.GetRole(roleId), kBetrothalFlag);
}

bool CanBeBetrothed(const RoleBasic* a, const RoleBasic* b) {
  // The same person given twice is refused here as well, since the sexes are then equal.
  if (a == nullptr || b == nullptr || a->isMale() == b->isMale()) return false;
  return !a->isMarry() && !b->isMarry() && !RoleProtocol::IsSiblingMarriageForbidden(a, b);
}

void Promise(RoleId roleId, RoleId partnerId) {
  RoleProtocol::ApplyRoleFlag(roleId, kBetrothalFlag, [partnerId](msg::RoleFlagEntry& flag) {
    RoleFlagValueExtensions::Set(flag, RoleFlagKeys::PartnerRoleId, partnerId);
  });
}

}  // namespace

bool RoleProtocol::HasChildhoodBetrothal(RoleId roleId) { return BetrothalOf(roleId) != nullptr; }

RoleId RoleProtocol::GetChildhoodBetrothalPartnerId(RoleId roleId) {
  // Gives 0 when there is no active betrothal.
  return RoleFlagValueExtensions::GetI64(BetrothalOf(roleId), RoleFlagKeys::PartnerRoleId);
}

bool RoleProtocol::BindChildhoodBetrothal(RoleId roleIdA, RoleId roleIdB) {
  const RoleManager& roles = RoleManager::Instance();
  if (!CanBeBetrothed(roles.GetAliveRole(roleIdA), roles.GetAliveRole(roleIdB))) return false;

  // Must come before the new promises, which overwrite the partner ids needed to release former
  // partners.
  ClearChildhoodBetrothal(roleIdA);
  ClearChildhoodBetrothal(roleIdB);
  Promise(roleIdA, roleIdB);
  Promise(roleIdB, roleIdA);
  RoleChronicleService::PushRelationBidirectional(roleIdA, roleIdB, cfg::RoleChronicleType::娃娃亲, kRelationBegan);
  return true;
}

void RoleProtocol::ClearChildhoodBetrothal(RoleId roleId) {
  // Read before the flag is removed, because the id is stored in that flag.
  const RoleId partnerId = GetChildhoodBetrothalPartnerId(roleId);
  RemoveRoleFlag(roleId, kBetrothalFlag);
  // The partner may since have been promised to somebody else.
  if (GetChildhoodBetrothalPartnerId(partnerId) == roleId) RemoveRoleFlag(partnerId, kBetrothalFlag);
}

}  // namespace qelmara

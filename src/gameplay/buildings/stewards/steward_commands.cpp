/*
 * Appoints and removes the stewards of buildings. The link is stored twice, as the leader in the
 * building and as the managed unit on the role, so the commands write both sides. AddLeader takes
 * only a role without duties, while AddLeaderAllowReplace first makes the role give up its other
 * posts and then relies on AddLeader. RemoveLeader publishes an event; ClearStewardSilent does the
 * same work without one, for the cleanup on load.
 */
#include "gameplay/buildings/build_protocol.h"

#include "core/event_manager.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/buildings/science/science_protocol.h"
#include "gameplay/buildings/stewards/build_steward_host.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

namespace {

void GiveUpPostsElsewhere(const RoleBasic& role, BuildUnitId keptUnitId) {
  const RoleId id = role.id();
  if (role.familyOffice()) FamilyProtocol::ClearOfficesHeldByRole(id);
  if (role.isResearcher()) ScienceProtocol::ClearResearcherHeldByRole(id);
  if (role.isSchoolTeacher()) SchoolProtocol::ClearTeacherHeldByRole(id);
  if (role.internalPostId() != 0) DomesticStaffProtocol::ClearHeldByRole(id);
  if (role.isSocialTrain()) ButlerProtocol::ClearSocialTrainHeldByRole(id);
  if (role.isHomeRest()) ButlerProtocol::ClearHomeRestHeldByRole(id);
  // A role that already runs the kept building stays there. For a role that manages nothing the
  // call returns at once.
  if (role.managedBuildingUnitId() != keptUnitId) BuildProtocol::ClearLeaderHeldByRole(id);
}

template <typename Build>
void ClearStewardsOf(const std::vector<Build*>& builds) {
  for (const Build* build : builds) {
    if (build->hasLeader()) BuildProtocol::ClearStewardSilent(build->unitId(), build->leaderId());
  }
}

}  // namespace

bool BuildProtocol::AddLeader(BuildUnitId unitId, RoleId roleId) {
  if (const Refusal refusal = StewardSeatRefusal(unitId)) return Refuse(*refusal);
  // Not null here, because StewardSeatRefusal has already refused a unit that does not resolve.
  const auto host = BuildStewardHost::Resolve(unitId);
  if (host->hasLeader()) return Refuse("管事岗位已满");
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return Refuse(RoleProtocol::NoSuchRoleTip);
  if (role->managedBuildingUnitId() != 0) return Refuse(role->fullName() + " 已在其他建筑担任管事");
  // A role with a duty is refused here, not moved, so a caller that wants a transfer has to free
  // the role first.
  if (role->hasDuty()) return Refuse(role->fullName() + " 已有其他岗位，请先卸任或确认调任");

  host->SetLeader(roleId);
  role->SetManagedBuildingUnitId(unitId);
  Publish(BuildLeaderEvent{BuildLeaderEvent::EventType::Add, unitId});
  return true;
}

bool BuildProtocol::AddLeaderAllowReplace(BuildUnitId unitId, RoleId roleId) {
  if (const Refusal refusal = StewardSeatRefusal(unitId)) return Refuse(*refusal);
  const auto host = BuildStewardHost::Resolve(unitId);
  const RoleId incumbent = host->leaderId();
  // Replacing applies to the role's other posts, not to the steward in the seat: another incumbent
  // is a refusal, and only an empty seat or the same role gets past this line.
  if (incumbent != 0 && incumbent != roleId) return Refuse("管事岗位已满，请先卸任现任管事");
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return Refuse(RoleProtocol::NoSuchRoleTip);

  // Comes before AddLeader, which refuses a role that still manages a building or has any duty.
  GiveUpPostsElsewhere(*role, unitId);
  // If the role already holds this seat the work is done; calling AddLeader would refuse because
  // the seat is full.
  return incumbent != 0 || AddLeader(unitId, roleId);
}

bool BuildProtocol::RemoveLeader(BuildUnitId unitId, RoleId roleId) {
  const auto host = BuildStewardHost::Resolve(unitId);
  if (host == nullptr) return Refuse(NoSuchBuildTip);
  // The caller must name the present steward, so a request based on an outdated view cannot remove
  // someone else.
  if (!host->hasLeader() || host->leaderId() != roleId) return Refuse("该角色不是此建筑的管事");

  host->ClearLeader();
  if (RoleBasic* role = RoleManager::Instance().GetRole(roleId)) role->ClearManagedBuildingUnitId();
  Publish(BuildLeaderEvent{BuildLeaderEvent::EventType::Remove, unitId});
  return true;
}

void BuildProtocol::ClearLeaderHeldByRole(RoleId roleId) {
  RoleBasic* role = roleId != 0 ? RoleManager::Instance().GetRole(roleId) : nullptr;
  if (role == nullptr || role->managedBuildingUnitId() == 0) return;

  const auto host = BuildStewardHost::Resolve(role->managedBuildingUnitId());
  // When the building agrees, RemoveLeader clears both sides and publishes. Otherwise the building
  // is gone or names someone else, so only the role's side is reset, without an event.
  if (host != nullptr && host->leaderId() == roleId) {
    RemoveLeader(host->unitId(), roleId);
  } else {
    role->ClearManagedBuildingUnitId();
  }
}

// Empties the seat whoever sits in it, but resets the role only if it points to this building: for
// unit 5, a role that manages unit 8 keeps that link.
void BuildProtocol::ClearStewardSilent(BuildUnitId unitId, RoleId roleId) {
  if (const auto host = BuildStewardHost::Resolve(unitId)) host->ClearLeader();
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role != nullptr && role->managedBuildingUnitId() == unitId) role->ClearManagedBuildingUnitId();
}

bool BuildProtocol::IsResourceOrProcessStewardDisabled(BuildUnitId unitId) {
  const BuildManager& buildings = BuildManager::Instance();
  return buildings.GetResourceBuild(unitId) != nullptr || buildings.GetProcessBuild(unitId) != nullptr;
}

Refusal BuildProtocol::StewardSeatRefusal(BuildUnitId unitId) {
  if (BuildStewardHost::Resolve(unitId) == nullptr) return NoSuchBuildTip;
  // Resolve also finds resource and process buildings, so they need this second check. Of the
  // three kinds only industry nodes get past it.
  if (IsResourceOrProcessStewardDisabled(unitId)) return "原料/加工建筑暂不安排管事";
  return std::nullopt;
}

// Goes over the link from both ends. The first loop starts from the buildings that have a leader;
// the second catches roles that still point to such a building although it no longer names them.
void BuildProtocol::ClearResourceAndProcessStewardsOnLoad() {
  for (const Family* family : FamilyManager::Instance().GetFamilies()) {
    ClearStewardsOf(family->GetResourceBuildList());
    ClearStewardsOf(family->GetProcessBuildList());
  }
  for (const RoleBasic* role : RoleManager::Instance().GetRoleList()) {
    const BuildUnitId managed = role->managedBuildingUnitId();
    if (managed != 0 && IsResourceOrProcessStewardDisabled(managed)) ClearStewardSilent(managed, role->id());
  }
}

bool BuildProtocol::CanAssignLeader(BuildUnitId unitId) {
  const auto host = BuildStewardHost::Resolve(unitId);
  // The null test must come first, since hasLeader is called on the host.
  if (host == nullptr || host->hasLeader() || IsResourceOrProcessStewardDisabled(unitId)) return false;
  const Family* player = FamilyManager::Instance().myFamily();
  return player != nullptr && player->HasIdleAssignableLeader();
}

}  // namespace qelmara

/*
 * Carries out commands on clans by finding the clan or role, refusing what does not apply, and
 * passing the change to the object that holds the state. Rival clans are reached through
 * GetNpcFamily, so the player's own clan and fallen ones are refused. A change of leader and the
 * laying down of duties are fixed runs of calls into other systems. No state is kept here.
 */
#include "gameplay/families/family_protocol.h"

#include <string>

#include "base/diagnostics/log.h"
#include "core/event_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/role_place_helper.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/buildings/science/science_protocol.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

// Null for an unknown id, for a clan that is not a standing rival, and for one whose Npc() is
// null.
FamilyNpcInteract* FindRival(FamilyId familyId) {
  Family* family = FamilyManager::Instance().GetNpcFamily(familyId);
  return family != nullptr ? family->Npc() : nullptr;
}

// The shared path of the four Modify commands; the member pointer picks the value to move. With
// publishEvent false the value still moves and the answer is still true, only without the event.
bool ModifyClanValue(FamilyId familyId, int delta, bool publishEvent, std::string_view stateKey,
                     ClanValueChange (Family::*tryModify)(int)) {
  Family* family = FamilyManager::Instance().GetNpcFamily(familyId);
  if (delta == 0 || family == nullptr) return false;

  const ClanValueChange change = (family->*tryModify)(delta);
  // A delta can be lost to the limits of the value, so the result is judged, not the delta.
  if (!change) return false;
  if (publishEvent) {
    FamilyProtocol::PublishClanStateChanged(familyId, stateKey, change.oldValue, change.newValue, change.oldTierId,
                                            change.newTierId);
  }
  return true;
}

}  // namespace

bool FamilyProtocol::ModifyGrace(FamilyId familyId, int delta, bool publishEvent) {
  return ModifyClanValue(familyId, delta, publishEvent, ClanStateKeyGrace, &Family::TryModifyGrace);
}

bool FamilyProtocol::ModifyInfiltration(FamilyId familyId, int delta, bool publishEvent) {
  return ModifyClanValue(familyId, delta, publishEvent, ClanStateKeyInfiltration, &Family::TryModifyInfiltration);
}

bool FamilyProtocol::ModifyDecadence(FamilyId familyId, int delta, bool publishEvent) {
  return ModifyClanValue(familyId, delta, publishEvent, ClanStateKeyDecadence, &Family::TryModifyDecadence);
}

bool FamilyProtocol::ModifyHarmony(FamilyId familyId, int delta, bool publishEvent) {
  return ModifyClanValue(familyId, delta, publishEvent, ClanStateKeyHarmony, &Family::TryModifyHarmony);
}

void FamilyProtocol::PublishClanStateChanged(FamilyId familyId, std::string_view stateKey, int oldValue, int newValue,
                                             int oldTierId, int newTierId) {
  // The key arrives as a view, so the event takes its own string and does not depend on the
  // caller's text.
  Publish(FamilyNpcClanStateChangedEvent{familyId, std::string(stateKey), oldValue, newValue, oldTierId, newTierId});
}

bool FamilyProtocol::SetNpcCurrentBehavior(FamilyId familyId, cfg::FamilyBehavior behavior) {
  FamilyNpcInteract* rival = FindRival(familyId);
  if (rival == nullptr) return false;
  rival->SetCurrentBehavior(behavior);
  return true;
}

bool FamilyProtocol::AddProposeBonus(FamilyId familyId, int count) {
  FamilyNpcInteract* rival = FindRival(familyId);
  if (count <= 0 || rival == nullptr) return false;
  rival->AddProposeBonus(count);
  return true;
}

bool FamilyProtocol::TryConsumeProposeBonus(FamilyId familyId) {
  FamilyNpcInteract* rival = FindRival(familyId);
  // False both when there is no such rival and when it has no bonus to give up.
  return rival != nullptr && rival->TryConsumeProposeBonus();
}

void FamilyProtocol::SetFamilyLeader(RoleId roleId) {
  Family* family = FamilyManager::Instance().myFamily();
  RoleBasic* heir = RoleManager::Instance().GetRole(roleId);
  // The order of these tests counts: the heir may be null, and is read only once the membership
  // test has passed.
  if (family == nullptr || !family->IsCurrentAliveMember(roleId) ||
      !heir->IsInGenealogyOf(family->officialGenealogyId())) {
    LogError("SetFamilyLeader 失败：角色 {} 不可用", roleId);
    return;
  }
  InstallPlayerLeader(*family, *heir);
}

// Makes no check of the heir itself. The leader is set first, because the butler step compares
// against the clan's leader, and the event goes out last, so its listeners find the factions and
// action points already settled.
void FamilyProtocol::InstallPlayerLeader(Family& family, RoleBasic& leader) {
  family.SetFamilyLeader(leader.id());
  DomesticStaffProtocol::ClearButlerIfLeader(&family);
  FamilyFactionHelper::OnPlayerLeaderChanged(&leader);
  RoleManager::Instance().ResetAP();
  Publish(FamilyLeaderChangeEvent{});
}

// Covers the posts a person can hold in whichever family they belong to. Null does nothing, so
// callers need not look first.
void FamilyProtocol::ClearFamilyBoundDuties(const RoleBasic* role) {
  if (role == nullptr) return;
  const RoleId id = role->id();
  BuildProtocol::ClearLeaderHeldByRole(id);
  ClearOfficesHeldByRole(id);
  ScienceProtocol::ClearResearcherHeldByRole(id);
  SchoolProtocol::ClearTeacherHeldByRole(id);
  SchoolProtocol::ClearStudentHeldByRole(id);
}

// Covers what ties a person to the player's household and the court, and leaves the posts of
// ClearFamilyBoundDuties alone.
void FamilyProtocol::ClearPlayerFamilyBindings(const RoleBasic* role) {
  if (role == nullptr) return;
  const RoleId id = role->id();
  DomesticStaffProtocol::ClearHeldByRole(id);
  ButlerProtocol::ClearFocusTrainHeldByRole(id);
  ButlerProtocol::ClearSocialTrainHeldByRole(id);
  ButlerProtocol::ClearHomeRestHeldByRole(id);
  ButlerProtocol::RemoveRequestsHeldByRole(id);
  RolePlaceHelper::ClearPlaceHeldByRole(id);
  CourtManager::Instance().ResignOfficial(id);
}

void FamilyProtocol::ClearAllRoleDuties(const RoleBasic* role) {
  // Each half tests for null itself, so no test is needed here.
  ClearFamilyBoundDuties(role);
  ClearPlayerFamilyBindings(role);
}

}  // namespace qelmara

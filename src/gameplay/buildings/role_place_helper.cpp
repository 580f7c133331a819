/*
 * Gives the living members of the player's family their place for the year. The dispatch empties
 * old places and rosters, lets the school enroll, and then makes a weighted roll for each member,
 * with home as the fallback. A study tour is recorded twice, as the place on the role and as an
 * entry in the site's roster, so whatever assigns or clears one has to keep both in step.
 */
#include "gameplay/buildings/role_place_helper.h"

#include <vector>

#include "config/tables/tb_role_place.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/random/pick_weighted.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

constexpr int kScenicTour = GlobalDefines::RolePlaceId_名胜游学;
constexpr int kHome = GlobalDefines::RolePlaceId_宅家;

// Reused for every member, so that a year's rolls allocate no lists. None of these runs inside another.
std::vector<const cfg::RolePlace*>& CandidatePlaces() {
  static std::vector<const cfg::RolePlace*> places = [] {
    std::vector<const cfg::RolePlace*> reserved;
    reserved.reserve(8);
    return reserved;
  }();
  // Clearing keeps the reserved memory, but it also empties the list for anyone still holding the
  // reference from an earlier call.
  places.clear();
  return places;
}

std::vector<BuildUnitId>& CandidateSites() {
  static std::vector<BuildUnitId> sites = [] {
    std::vector<BuildUnitId> reserved;
    reserved.reserve(16);
    return reserved;
  }();
  sites.clear();
  return sites;
}

BuildHistoricScenic* SiteOf(BuildUnitId unitId) { return BuildManager::Instance().GetHistoricScenicBuild(unitId); }

// A capacity of 0 counts as full even with nobody on the roster, which keeps sites without a study
// row out of the draw.
bool IsRosterFull(const BuildHistoricScenic& site) {
  return static_cast<int>(site.studyRoleIdList().size()) >= site.studyCapacity();
}

}  // namespace

void RolePlaceHelper::DispatchMyFamilyYearPlaces() {
  Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return;
  ClearFamilyPlacesAndScenicRosters(*family);
  // Its draws come before those of the places.
  SchoolProtocol::DispatchYearEnrollment();

  const bool scenicOpen = CurrentTurn() >= GlobalDefines::游历开放回合数;
  // A copy of the list, so the loop does not depend on the family's own list staying unchanged.
  const std::vector<RoleId> memberIds = family->livingRoleList();
  for (const RoleId roleId : memberIds) {
    RoleBasic* role = RoleManager::Instance().GetRole(roleId);
    if (role == nullptr || role->isDead()) continue;
    int placeId = RollPlaceId(role, scenicOpen);
    if (placeId == 0) placeId = kHome;
    if (placeId == kScenicTour) {
      // The site is drawn only after the tour has come up, so a member who stays home uses no draw
      // for it.
      const BuildUnitId site = PickRandomScenicWithCapacity();
      // With no open site, or a failed assignment, the member still ends the roll with a place.
      if (site == 0 || !TryAssign(role, kScenicTour, site)) role->SetPlace(kHome, 0);
    } else if (placeId == kHome) {
      role->SetPlace(kHome, 0);
    }
  }
}

int RolePlaceHelper::RollPlaceId(const RoleBasic* role, bool scenicOpen) {
  std::vector<const cfg::RolePlace*>& candidates = CandidatePlaces();
  for (const cfg::RolePlace& place : Table<cfg::TbRolePlace>().DataList()) {
    if (place.Weight <= 0 || !IsAgeEligible(role, &place)) continue;
    // A closed tour is left out before the roll instead of being rejected after it, so the other
    // places share the whole weight.
    if (place.Id == kScenicTour && !scenicOpen) continue;
    candidates.push_back(&place);
  }
  const auto* picked = PickWeighted(candidates, [](const cfg::RolePlace* place) { return place->Weight; });
  // Nothing is picked when no row fits the role's age and carries weight; the role then stays
  // home.
  return picked != nullptr ? (*picked)->Id : kHome;
}

BuildUnitId RolePlaceHelper::PickRandomScenicWithCapacity() {
  std::vector<BuildUnitId>& sites = CandidateSites();
  const BuildHistoricScenicComponent& index = BuildManager::Instance().historicScenicComponent();
  for (const BuildUnitId unitId : index.buildList()) {
    int turnsLeft = 0;
    if (!index.CheckCanDispatchStudyTour(unitId, turnsLeft)) continue;
    const BuildHistoricScenic* site = SiteOf(unitId);
    if (site != nullptr && !IsRosterFull(*site)) sites.push_back(unitId);
  }
  if (sites.empty()) return 0;
  // Both ends of the range are included, hence the minus one: four sites draw from 0 to 3. The
  // empty list has to be handled first.
  return sites[GameRng::Range(0, static_cast<int>(sites.size()) - 1)];
}

bool RolePlaceHelper::TryAssign(RoleBasic* role, int placeId, BuildUnitId buildUnitId) {
  if (role == nullptr || placeId == 0 || role->isDead()) return false;
  const cfg::RolePlace* place = GetCfg(placeId);
  if (place == nullptr) return false;
  // Home skips the age test, so it stays open to a member of any age.
  if (placeId != kHome && !IsAgeEligible(role, place)) return false;
  // Already at this very place and site: nothing is reassigned, and only a missing roster entry is
  // made good.
  if (role->placeId() == placeId && role->placeBuildUnitId() == buildUnitId)
    return EnsureOnRoster(role, placeId, buildUnitId);
  // Tested while the old place is still held, so a refusal here changes nothing.
  if (ConflictsWith(role, placeId, buildUnitId)) return false;

  if (role->hasPlace()) {
    // Home has no roster, so clearing the role is enough. Any other place goes through the method
    // that also takes the role off its site.
    if (role->placeId() == kHome) {
      role->ClearPlace();
    } else {
      ClearPlaceHeldByRole(role->id());
    }
  }
  if (placeId == kHome) {
    role->SetPlace(kHome, 0);
    return true;
  }
  if (placeId != kScenicTour) return false;
  BuildHistoricScenic* site = SiteOf(buildUnitId);
  if (site == nullptr || IsRosterFull(*site)) return false;
  // Both halves of the record are written together, the roster entry and then the place on the
  // role. The check keeps the roster free of duplicates.
  if (!site->HasStudyRole(role->id())) site->AddStudyRoleId(role->id());
  role->SetPlace(kScenicTour, buildUnitId);
  return true;
}

bool RolePlaceHelper::EnsureOnRoster(const RoleBasic* role, int placeId, BuildUnitId buildUnitId) {
  if (placeId == kHome) return true;
  if (placeId != kScenicTour || role == nullptr) return false;
  BuildHistoricScenic* site = SiteOf(buildUnitId);
  if (site == nullptr) return false;
  if (site->HasStudyRole(role->id())) return true;
  if (IsRosterFull(*site)) return false;
  site->AddStudyRoleId(role->id());
  return true;
}

// Two places conflict when they share a mutex group, and home conflicts with nothing. A role
// touring site 3 may be asked for site 3 again, but site 5 is refused, since the tour shares a
// group with itself.
bool RolePlaceHelper::ConflictsWith(const RoleBasic* role, int targetPlaceId, BuildUnitId targetUnitId) {
  if (role == nullptr || targetPlaceId == 0 || !role->hasPlace()) return false;
  if (targetPlaceId == kHome || role->placeId() == kHome) return false;
  if (role->placeId() == targetPlaceId && role->placeBuildUnitId() == targetUnitId) return false;
  const cfg::RolePlace* target = GetCfg(targetPlaceId);
  const cfg::RolePlace* current = GetCfg(role->placeId());
  return target != nullptr && current != nullptr && target->MutexGroup == current->MutexGroup;
}

bool RolePlaceHelper::IsAgeEligible(const RoleBasic* role, const cfg::RolePlace* place) {
  if (role == nullptr || place == nullptr) return false;
  const int age = role->yearAge();
  // Both limits are inclusive, and a MaxAge of 0 or less means no upper limit. With 12 and 20,
  // ages 12 to 20 pass; with 12 and 0, age 60 passes too.
  return age >= place->MinAge && (place->MaxAge <= 0 || age <= place->MaxAge);
}

void RolePlaceHelper::ClearPlaceHeldByRole(RoleId roleId) {
  if (roleId == 0) return;
  if (RoleBasic* role = RoleManager::Instance().GetRole(roleId)) {
    // Read before the place is cleared, because the roster removal below needs both values.
    const int placeId = role->placeId();
    const BuildUnitId unitId = role->placeBuildUnitId();
    role->ClearPlace();
    if (placeId != kScenicTour) return;
    if (unitId != 0) return RemoveStudyRoleFromScenic(unitId, roleId);
  }
  // Reached when the role cannot be found or its tour names no site. The roster is then unknown,
  // so all of them are searched.
  RemoveFromAllScenicRosters(roleId);
}

void RolePlaceHelper::RemoveFromAllScenicRosters(RoleId roleId) {
  for (BuildHistoricScenic* site : BuildManager::Instance().GetHistoricScenicBuildList())
    site->RemoveStudyRoleId(roleId);
}

void RolePlaceHelper::RemoveStudyRoleFromScenic(BuildUnitId siteUnitId, RoleId roleId) {
  if (BuildHistoricScenic* site = SiteOf(siteUnitId)) site->RemoveStudyRoleId(roleId);
}

void RolePlaceHelper::ClearFamilyPlacesAndScenicRosters(Family& family) {
  // The rosters are emptied wholesale, so the loop below only has to clear the roles' side.
  for (BuildHistoricScenic* site : BuildManager::Instance().GetHistoricScenicBuildList()) site->ClearStudyRoleId();
  // Only the living are given places, so of the dead only those who died since the last clearing may hold one.
  for (const RoleId roleId : family.TakeLivingAndNewlyDeadRoleList()) {
    if (RoleBasic* role = RoleManager::Instance().GetRole(roleId)) role->ClearPlace();
  }
}

void RolePlaceHelper::ClearScenicPlaceAfterSettle(std::span<const RoleId> roleIds) {
  for (const RoleId roleId : roleIds) {
    RoleBasic* role = RoleManager::Instance().GetRole(roleId);
    // Whoever is no longer on a tour keeps the present place.
    if (role != nullptr && role->placeId() == kScenicTour) role->ClearPlace();
  }
}

const cfg::RolePlace* RolePlaceHelper::GetCfg(int placeId) {
  return placeId == 0 ? nullptr : Table<cfg::TbRolePlace>().GetOrDefault(placeId);
}

}  // namespace qelmara

// The favour sources that are never stored: each is a condition on the world, keyed by its row's id.

#include <algorithm>
#include <span>

#include "base/ranges.h"
#include "config/tables/tb_role_favor.h"
#include "core/global_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/offices/family_office_helper.h"
#include "gameplay/roles/favor/role_favor_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

// Living or dead.
bool IsOfPlayerFamily(const RoleBasic& role) { return role.familyId() == FamilyManager::Instance().myFamilyId(); }

// The null test comes first, so an id that GetRole cannot resolve counts as no member at all.
bool IsPlayerFamilyMember(const RoleBasic* role) {
  return role != nullptr && !role->isDead() && IsOfPlayerFamily(*role);
}

// With no player family there is no genealogy to compare against, and the answer is false.
bool IsInPlayerGenealogy(const RoleBasic& role) {
  const Family* family = FamilyManager::Instance().myFamily();
  return family != nullptr && role.IsInGenealogyOf(family->officialGenealogyId());
}

// Counts list elements that resolve to living members. The rules use the count twice: as a
// condition when it is above zero, and as a multiplier in GetCustomFavorDelta.
int CountRelationsWithPlayerFamily(std::span<const RoleId> relationIds) {
  return static_cast<int>(std::ranges::count_if(
      relationIds, [](RoleId id) { return IsPlayerFamilyMember(RoleManager::Instance().GetRole(id)); }));
}

// Two conditions must hold: the person is not a living member of the player's family, and at least
// one id in the list belongs to someone who is.
bool IsOutsiderWithRelations(const RoleBasic& role, std::span<const RoleId> relationIds) {
  return !IsPlayerFamilyMember(&role) && CountRelationsWithPlayerFamily(relationIds) > 0;
}

// Looks for the leader in the person's own list, so it is the person's side of the relation that
// counts. The person and the leader must both be alive, and must be two different people.
bool HasRelationWithPlayerFamilyLeader(const RoleBasic& role, std::span<const RoleId> relationIds) {
  if (!IsPlayerFamilyMember(&role)) return false;
  const RoleBasic* leader = RoleManager::Instance().GetMyRole();
  return leader != nullptr && leader != &role && !leader->isDead() && Contains(relationIds, leader->id());
}

// The verdict a rule asks about. For a post that is judged, exactly one of the two holds.
enum class Service { FallsShort, DoesWell };

// A post that the family's level asks nothing of is judged neither way.
bool IsServed(const RoleBasic& role, int postId, Service service) {
  if (!IsOfPlayerFamily(role) || DomesticStaffHelper::GetTargetValue(postId) < 1) return false;
  // An unmet threshold matches FallsShort (false == false) and a met one matches DoesWell (true ==
  // true), so the paired rules for a post never apply together.
  return DomesticStaffHelper::IsThresholdMet(postId) == (service == Service::DoesWell);
}

// Takes nothing from the person, so everyone gets the same amount at a given moment.
int OfficeFavor() {
  return FamilyOfficeHelper::GetEffectAddValue(FamilyManager::Instance().myFamily(),
                                               cfg::FamilyOfficeEffectType::好感增加);
}

int UpkeepFavor(const RoleBasic& role) { return FamilyFactionHouseholdHelper::GetUpkeepFavorDelta(role.factionId()); }

}  // namespace

// Decides only whether a rule applies; GetCustomFavorDelta gives the amount. A row whose id has no
// case here never applies, so a new custom row needs its own case.
bool RoleFavorComponent::EvaluateCustomRule(const RoleBasic& role, const cfg::RoleFavor& rule) const {
  switch (rule.Id) {
    case GlobalDefines::角色好感_CUSTOM_同族:
      return IsOfPlayerFamily(role);
    case GlobalDefines::角色好感_CUSTOM_礼伯:
      // An amount of zero counts as not applying, which keeps a +0 line out of the breakdown.
      return OfficeFavor() != 0;
    case GlobalDefines::角色好感_CUSTOM_同世族:
      return IsInPlayerGenealogy(role);
    case GlobalDefines::角色好感_CUSTOM_家族朋友:
      return IsOutsiderWithRelations(role, role.friendIdList());
    case GlobalDefines::角色好感_CUSTOM_家族仇人:
      return IsOutsiderWithRelations(role, role.enemyIdList());
    case GlobalDefines::角色好感_CUSTOM_家族暗侣:
      return IsOutsiderWithRelations(role, role.secretLoverIdList());
    case GlobalDefines::角色好感_CUSTOM_族内供养:
      // The faction id is tested before the helper is asked, so the lookup is never made for
      // faction 0.
      return IsOfPlayerFamily(role) && role.factionId() != 0 && UpkeepFavor(role) != 0;
    case GlobalDefines::角色好感_CUSTOM_杂役办事不力:
      return IsServed(role, DomesticStaffDefines::PostId_家仆, Service::FallsShort);
    case GlobalDefines::角色好感_CUSTOM_杂役办事周到:
      return IsServed(role, DomesticStaffDefines::PostId_家仆, Service::DoesWell);
    case GlobalDefines::角色好感_CUSTOM_丫鬟办事不力:
      return IsServed(role, DomesticStaffDefines::PostId_丫鬟, Service::FallsShort);
    case GlobalDefines::角色好感_CUSTOM_丫鬟办事周到:
      return IsServed(role, DomesticStaffDefines::PostId_丫鬟, Service::DoesWell);
    case GlobalDefines::角色好感_CUSTOM_族长朋友:
      return HasRelationWithPlayerFamilyLeader(role, role.friendIdList());
    case GlobalDefines::角色好感_CUSTOM_族长仇人:
      return HasRelationWithPlayerFamilyLeader(role, role.enemyIdList());
    case GlobalDefines::角色好感_CUSTOM_族长暗侣:
      return HasRelationWithPlayerFamilyLeader(role, role.secretLoverIdList());
    case GlobalDefines::角色好感_CUSTOM_灶神庇佑:
      return IsOfPlayerFamily(role) && FamilyEnshrineProtocol::IsManifesting(GlobalDefines::供奉神_灶王);
    default:
      return false;
  }
}

// Does not test the condition again: callers ask EvaluateCustomRule first. Rules without a case
// use the row's FavorDelta once, however many relations made them apply.
int RoleFavorComponent::GetCustomFavorDelta(const RoleBasic& role, const cfg::RoleFavor& rule) const {
  switch (rule.Id) {
    case GlobalDefines::角色好感_CUSTOM_礼伯:
      return OfficeFavor();
    case GlobalDefines::角色好感_CUSTOM_家族朋友:
      // Grows with the number of living members in the list: a FavorDelta of 5 and three such
      // friends give 15.
      return rule.FavorDelta * CountRelationsWithPlayerFamily(role.friendIdList());
    case GlobalDefines::角色好感_CUSTOM_家族仇人:
      return rule.FavorDelta * CountRelationsWithPlayerFamily(role.enemyIdList());
    case GlobalDefines::角色好感_CUSTOM_族内供养:
      // The amount comes from the household's upkeep, and the row's own FavorDelta plays no part.
      return UpkeepFavor(role);
    default:
      return rule.FavorDelta;
  }
}

}  // namespace qelmara

/*
 * Finds people by testing each one in a registry list against the conditions of a query and, if
 * asked, puts them in order. Candidates chooses the smallest list that can serve, Matcher tests
 * each person, and Sort orders those who remain by a pair of keys. Match runs the same tests on
 * one person without the list, so Matcher must check every condition itself, even those that
 * Candidates has already used to narrow the search. Nothing here changes a person; ExcludeCloseKin
 * changes only the query.
 */
#include "gameplay/roles/queries/role_list_query.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "base/ranges.h"
#include "base/text.h"
#include "core/global_defines.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/interactions/care/pill_interaction_handler.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/marriage/marry_utils.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_utils.h"

namespace qelmara {
namespace {

bool IsAwayFromHome(const RoleBasic& role) {
  return role.isSocialTrain() || role.placeId() == GlobalDefines::RolePlaceId_名胜游学;
}

// With a lifespan of 70 this holds at 69, not at 68 or 70. A lifespan of 0 never counts as ending.
bool IsSpanEnding(const RoleBasic& role) { return role.lifespan() > 0 && role.lifespan() == role.yearAge() + 1; }
// Each pill is taken once while its flag lasts, and the longevity pills once a life.
bool MayTakeAll(const RoleBasic& role, const std::vector<int>& pills) {
  return std::ranges::all_of(pills, [&role](int pillId) { return PillInteractionHandler::MayTake(role, pillId); });
}

// Not the opposite of MayTakeAll: someone who may still take one pill of two fails both tests.
bool HasTakenAll(const RoleBasic& role, const std::vector<int>& pills) {
  return std::ranges::none_of(pills, [&role](int pillId) { return PillInteractionHandler::MayTake(role, pillId); });
}

bool BearsNone(const RoleBasic& role, const std::vector<int>& flags) {
  const RoleFlagComponent& bearing = RoleManager::Instance().roleFlagComponent();
  return std::ranges::none_of(flags, [&](int flagId) { return bearing.HasActiveFlag(&role, flagId); });
}

bool IsFavorite(const RoleBasic& role) { return RoleManager::Instance().IsFavorite(role.id()); }
bool IsMainHouse(const RoleBasic& role) { return FamilyFactionHelper::IsMainHouseMember(&role); }
bool IsServantHouse(const RoleBasic& role) { return FamilyFactionHelper::IsServantHouseMember(&role); }
bool HasInheritTrait(const RoleBasic& role) { return RoleUtils::GetInheritTraitCount(role.MainInfo()) > 0; }
bool HasBloodline(const RoleBasic& role) { return !role.bloodline().bloodline_id_list().empty(); }
bool IsOfficial(const RoleBasic& role) { return CourtManager::Instance().IsOfficial(role.id()); }
// Goes by the genealogy in which the person is written, not by the family that the person belongs
// to now.
bool IsEstateFamily(const RoleBasic& role) { return GenealogyManager::Instance().HasLivingFamily(role.genealogyId()); }

bool IsNpcEstate(const RoleBasic& role) {
  const Family* family = role.family();
  return family != nullptr && family->IsNpcEstate() && !family->IsDestroyed();
}

bool IsLeader(const RoleBasic& role) {
  const Family* family = role.family();
  return family != nullptr && family->leaderId() == role.id();
}

// Gives 0 to people without a family, which places them below level 1 when sorting. A filter on
// the highest level must test for the family separately, since 0 would pass it.
int GetFamilyLevel(const RoleBasic& role) {
  const Family* family = role.family();
  return family != nullptr ? family->level() : 0;
}

// Tests one person against a query. A fact is looked up only when a condition asks for it.
class Matcher {
 public:
  // Keeps references only, so the role and the query must outlive the matcher. Match uses it as a
  // temporary within one expression.
  Matcher(const RoleBasic& role, const RoleListQueryParam& param) : role_(role), param_(param) {}

  // What is known of the dead without their records comes first, since a dead person's record may be left in its
  // packed block, and the name last.
  bool Passes() const {
    return MatchesWho() && MatchesHouse() && MatchesLife() && MatchesDescent() && MatchesTies() && MatchesName();
  }

 private:
  template <typename T, typename Fact>
  bool Is(const std::optional<T>& wanted, Fact fact) const {
    // Tests whether a wish is set, not whether it is true: a wish of false demands that the fact
    // be false. An unset wish returns before the fact is looked up, and std::invoke lets the fact
    // be a member function or a free one.
    return !wanted || std::invoke(fact, role_) == *wanted;
  }

  bool MatchesWho() const {
    // Being dead is tested first because the && chain stops there for a query of the living,
    // before any test that would need a dead person's record.
    return Is(param_.isDead, &RoleBasic::isDead) && Is(param_.isFavorite, IsFavorite) &&
           !param_.excludedRoles.contains(role_.id());
  }

  bool MatchesName() const { return param_.nameKeyword.empty() || ContainsText(role_.fullName(), param_.nameKeyword); }

  bool MatchesHouse() const {
    return Is(param_.familyId, &RoleBasic::familyId) && Is(param_.factionId, &RoleBasic::factionId) &&
           Is(param_.isMainHouse, IsMainHouse) && Is(param_.isServantHouse, IsServantHouse);
  }

  bool MatchesLife() const {
    // The age type and the age groups are separate conditions, and a query that sets both needs an
    // age that fits both. The empty tests on the lists skip the lookups when nothing is asked.
    return Is(param_.isWorking, &RoleBasic::hasDuty) && Is(param_.isAwayFromHome, IsAwayFromHome) &&
           Is(param_.isHomeRest, &RoleBasic::isHomeRest) && Is(param_.isSpanEnding, IsSpanEnding) &&
           (param_.pillsLeft.empty() || MayTakeAll(role_, param_.pillsLeft)) &&
           (param_.pillsTaken.empty() || HasTakenAll(role_, param_.pillsTaken)) &&
           (param_.withoutFlags.empty() || BearsNone(role_, param_.withoutFlags)) &&
           std::ranges::none_of(param_.withoutTraits, [this](int traitId) { return role_.HasTrait(traitId); }) &&
           Is(param_.isAdult, &RoleBasic::isAdult) &&
           (AgeTypeUtils::MatchesEveryAge(param_.ageType) || AgeTypeUtils::Matches(param_.ageType, role_.yearAge())) &&
           (!param_.ageGroups || RoleAgeGroupsUtils::Matches(*param_.ageGroups, role_.yearAge())) &&
           Is(param_.internalPostId, &RoleBasic::internalPostId) && Is(param_.isMale, &RoleBasic::isMale) &&
           !(param_.excludeEventParticipatedThisTurn && RoleManager::Instance().IsEventParticipatedThisTurn(&role_));
  }

  bool MatchesDescent() const {
    const auto& maxLevel = param_.familyLevelLessOrEqual;
    // The level limit asks for a family first, because GetFamilyLevel would give 0 to someone
    // without one and let that person through.
    return Is(param_.hasInheritTrait, HasInheritTrait) && Is(param_.isEstateFamily, IsEstateFamily) &&
           Is(param_.isNpcEstate, IsNpcEstate) &&
           (!maxLevel || (role_.family() != nullptr && GetFamilyLevel(role_) <= *maxLevel)) &&
           Is(param_.hasBloodline, HasBloodline) &&
           (!param_.bloodlineId || Contains(role_.bloodline().bloodline_id_list(), *param_.bloodlineId));
  }

  bool MatchesTies() const {
    return Is(param_.isOfficial, IsOfficial) && Is(param_.isLeader, IsLeader) &&
           Is(param_.isLeaderChild, RoleListQuery::IsLeaderChild) && Is(param_.isMarried, &RoleBasic::IsMarry) &&
           Is(param_.hasEnemy, &RoleBasic::HasEnemies) && Is(param_.hasFriend, &RoleBasic::HasFriends) &&
           Is(param_.hasSecretLover, &RoleBasic::HasSecretLovers) &&
           Is(param_.hasChildhoodFriend, &RoleBasic::HasChildhoodFriends) &&
           Is(param_.hasJinLan, &RoleBasic::HasJinLans) && Is(param_.hasChild, &RoleBasic::HasChildren);
  }

  const RoleBasic& role_;
  const RoleListQueryParam& param_;
};

// The narrowest of the registry's indexes that holds everyone the query can find.
const RoleList& Candidates(const RoleListQueryParam& param) {
  const RoleManager& roles = RoleManager::Instance();
  // Comparing the optional itself matters: an unset isDead is not equal to false, so such a query
  // searches the dead as well.
  const bool livingOnly = param.isDead == false;
  // An unset family and family 0 both search the whole registry. They still differ later, since
  // Matcher lets through only people whose family id is 0 when 0 was set.
  if (param.familyId.value_or(0) == 0) return livingOnly ? roles.GetAliveRoles() : roles.GetRoleList();
  return livingOnly ? roles.GetAliveRolesOfFamily(*param.familyId) : roles.GetRolesOfFamily(*param.familyId);
}

// The first key and then the age, each negated where the highest comes first.
using SortKey = std::pair<std::int64_t, std::int64_t>;

// Lets one ascending sort serve both directions: levels 3 and 5 become -3 and -5, so 5 comes
// first.
std::int64_t Directed(std::int64_t value, bool ascending) { return ascending ? value : -value; }

// The order of the tests is the order of precedence when several switches are set. Difficulty and
// family level follow ageAscending; primaryAscending steers only the art.
std::int64_t FirstKey(const RoleBasic& role, const RoleListQueryParam& param) {
  if (param.sortByMatchmakingDifficulty) {
    const RoleBasic* proposer = RoleManager::Instance().GetRole(param.matchmakingProposerId);
    return Directed(MarryUtils::CalcProposeMatchmakingDifficulty(&role, proposer), param.ageAscending);
  }
  if (param.sortByFamilyLevel) return Directed(GetFamilyLevel(role), param.ageAscending);
  // Sorting by age only gives everyone the same first key, so the second one decides.
  return param.sortByAgeOnly ? 0 : Directed(role.GetAttr(param.primarySortType), param.primaryAscending);
}

// With the art descending and age ascending, 80 at age 20 gives {-80, 20}, which comes before
// {-80, 25} and {-75, 18}.
SortKey KeyOf(const RoleBasic& role, const RoleListQueryParam& param) {
  return {FirstKey(role, param), Directed(role.yearAge(), param.ageAscending)};
}

// The keys are dear, matchmaking difficulty above all, so each is computed once.
void Sort(RoleList& roles, const RoleListQueryParam& param) {
  using KeyedRole = std::pair<SortKey, RoleBasic*>;
  std::vector<KeyedRole> keyed;
  keyed.reserve(roles.size());
  for (RoleBasic* role : roles) keyed.emplace_back(KeyOf(*role, param), role);
  // Compares the keys alone and never the pointers, so people with equal keys are not ordered by
  // their addresses.
  SortBy(keyed, &KeyedRole::first);
  // Writes the sorted people back over the same list, which has exactly one place for each key.
  std::ranges::transform(keyed, roles.begin(), &KeyedRole::second);
}

}  // namespace

RoleList RoleListQuery::Find(const RoleListQueryParam& param) {
  // Filter builds a new list, so the sorting below leaves the registry's own order untouched.
  RoleList found = Filter(Candidates(param), [&](const RoleBasic* role) { return Match(*role, param); });
  if (param.enableSort && found.size() > 1) Sort(found, param);
  return found;
}

bool RoleListQuery::Match(const RoleBasic& role, const RoleListQueryParam& param) {
  return Matcher(role, param).Passes();
}

// Call it once the other conditions are set: if they are loosened afterwards, kin who did not
// match at this point can be found. A null person excludes nobody.
void RoleListQuery::ExcludeCloseKin(RoleListQueryParam& param, const RoleBasic* relativeTo) {
  if (relativeTo == nullptr) return;
  for (const RoleBasic* role : Candidates(param)) {
    if (Match(*role, param) && GenealogyRules::IsCloseKinForbidden(role, relativeTo)) {
      // Adding to the set during the loop is harmless to it, since the loop runs over the
      // registry's list and each id affects only the person just tested.
      param.excludedRoles.insert(role->id());
    }
  }
}

// The leader is ruled out because the lineal test alone could also hold for the one who leads.
bool RoleListQuery::IsLeaderChild(const RoleBasic& role) { return role.IsLinealRole() && !IsLeader(role); }

}  // namespace qelmara

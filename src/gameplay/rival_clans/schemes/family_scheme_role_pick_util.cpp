/*
 * Finds the living people around a role, such as enemies, siblings or a spouse's secret lovers,
 * and tests whether a role fits a quest's filters. The getters return ids of roles that exist and
 * are alive at the time of the call. The random picks draw from those same lists and give 0 when
 * there is nobody. A null role yields an empty result, so calls can be chained without checks
 * between them.
 */
#include "gameplay/rival_clans/schemes/family_scheme_role_pick_util.h"

#include <span>

#include "core/random/game_rng.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/role.h"

namespace qelmara {
namespace {

// Treats an invalid id, an unknown role and a dead one alike, as null. The liveness checks in this
// file go through here.
RoleBasic* AliveRole(RoleId id) {
  RoleBasic* role = id > 0 ? RoleManager::Instance().GetRole(id) : nullptr;
  return role != nullptr && !role->isDead() ? role : nullptr;
}

// Keeps the order and any repeats, so an id listed twice has two places in a later draw.
std::vector<RoleId> AliveOf(std::span<const RoleId> ids) {
  std::vector<RoleId> alive;
  for (const RoleId id : ids) {
    if (AliveRole(id) != nullptr) alive.push_back(id);
  }
  return alive;
}

RoleId PickOne(const std::vector<RoleId>& ids) {
  // An empty list would ask for the range 0 to -1. The upper bound is the last index, so three ids
  // draw from 0 to 2.
  if (ids.empty()) return 0;
  return ids[GameRng::Range(0, static_cast<int>(ids.size()) - 1)];
}

using Flag = cfg::SchemeQuestRolePickFilter;

bool Passes(const RoleBasic& role, Flag flag) {
  switch (flag) {
    case Flag::男:
      return role.isMale();
    case Flag::女:
      return !role.isMale();
    case Flag::有仇敌:
      return FamilySchemeRolePickUtil::HasAliveEnemy(&role);
    case Flag::有朋友:
      return FamilySchemeRolePickUtil::HasAliveFriend(&role);
    case Flag::有暗侣:
      return FamilySchemeRolePickUtil::HasAliveSecretLover(&role);
    case Flag::可纳妾:
      return FamilySchemeRolePickUtil::CanKeyRoleTakeConcubine(&role);
    case Flag::有手足:
      return FamilySchemeRolePickUtil::HasAliveSibling(&role);
    case Flag::有父亲:
      return FamilySchemeRolePickUtil::HasAliveFather(&role);
    case Flag::非族长:
      return FamilySchemeRolePickUtil::IsNotFamilyLeader(&role);
    case Flag::配偶有暗侣:
      return FamilySchemeRolePickUtil::HasAliveSpouseSecretLover(&role);
    default:
      // An unknown flag lets the role pass instead of barring everyone.
      return true;
  }
}

// The flags that get tested. A new filter needs an entry here as well as a case in Passes; without
// the entry it is silently ignored.
constexpr Flag kFlagOrder[] = {Flag::男,     Flag::女,     Flag::有仇敌, Flag::有朋友, Flag::有暗侣,
                               Flag::可纳妾, Flag::有手足, Flag::有父亲, Flag::非族长, Flag::配偶有暗侣};

}  // namespace

bool FamilySchemeRolePickUtil::PassesRolePickFilters(const RoleBasic* role, cfg::SchemeQuestRolePickFilter filters) {
  // Comes before the null check, so without filters even a null role passes.
  if (filters == Flag::None) return true;
  if (role == nullptr) return false;
  for (const Flag flag : kFlagOrder) {
    // All the set flags must hold, so setting both male and female lets nobody through.
    if (HasFlag(filters, flag) && !Passes(*role, flag)) return false;
  }
  return true;
}

std::vector<RoleId> FamilySchemeRolePickUtil::GetAliveEnemyIds(const RoleBasic* role) {
  return role != nullptr ? AliveOf(role->enemyIdList()) : std::vector<RoleId>();
}

std::vector<RoleId> FamilySchemeRolePickUtil::GetAliveFriendIds(const RoleBasic* role) {
  return role != nullptr ? AliveOf(role->friendIdList()) : std::vector<RoleId>();
}

std::vector<RoleId> FamilySchemeRolePickUtil::GetAliveSecretLoverIds(const RoleBasic* role) {
  return role != nullptr ? AliveOf(role->secretLoverIdList()) : std::vector<RoleId>();
}

// Siblings are found through the mother's child list, so those who share only the father are not
// included, and a role whose mother is unknown has none. The mother herself may be dead, since she
// is fetched without the liveness check.
std::vector<RoleId> FamilySchemeRolePickUtil::GetAliveSiblingIds(const RoleBasic* role) {
  std::vector<RoleId> siblings;
  if (role == nullptr || role->motherId() == 0) return siblings;
  const RoleBasic* mother = RoleManager::Instance().GetRole(role->motherId());
  if (mother == nullptr) return siblings;
  for (const RoleId id : mother->sonIdList()) {
    // The role stands in its mother's list too and would otherwise count as its own sibling.
    if (id == role->id()) continue;
    const RoleBasic* child = AliveRole(id);
    // The list alone is not enough: a child whose own motherId names someone else is left out.
    if (child != nullptr && child->motherId() == role->motherId()) siblings.push_back(id);
  }
  return siblings;
}

RoleId FamilySchemeRolePickUtil::GetAliveFatherId(const RoleBasic* role) {
  if (role == nullptr || role->fatherId() <= 0) return 0;
  return AliveRole(role->fatherId()) != nullptr ? role->fatherId() : 0;
}

RoleId FamilySchemeRolePickUtil::GetAliveFamilyLeaderId(const RoleBasic* role) {
  if (role == nullptr || role->familyId() == 0) return 0;
  const Family* family = FamilyManager::Instance().GetFamily(role->familyId());
  if (family == nullptr || family->leaderId() <= 0) return 0;
  return AliveRole(family->leaderId()) != nullptr ? family->leaderId() : 0;
}

// False as well when the role has no clan or the clan has no living leader, so such roles fail the
// filter.
bool FamilySchemeRolePickUtil::IsNotFamilyLeader(const RoleBasic* role) {
  const RoleId leaderId = GetAliveFamilyLeaderId(role);
  // A null role gives a leader id of 0, and the first test then stops before role is dereferenced.
  return leaderId > 0 && leaderId != role->id();
}

// Looks only at the active primary partner. If that one is dead, the answer is null and no other
// partner is tried.
RoleBasic* FamilySchemeRolePickUtil::GetAlivePrimarySpouse(const RoleBasic* role) {
  if (role == nullptr) return nullptr;
  const msg::PartnerRecord* partner = GenealogyRules::GetActivePrimaryPartner(role);
  return partner != nullptr ? AliveRole(partner->partner_id()) : nullptr;
}

std::vector<RoleId> FamilySchemeRolePickUtil::GetAliveSpouseSecretLoverIds(const RoleBasic* role) {
  // An unmarried role passes null on, which the inner getter turns into an empty list.
  return GetAliveSecretLoverIds(GetAlivePrimarySpouse(role));
}

// Both the role's general permission and a free slot are needed, and a dead or underage role fails
// before either is asked.
bool FamilySchemeRolePickUtil::CanKeyRoleTakeConcubine(const RoleBasic* role) {
  return role != nullptr && !role->isDead() && role->isAdult() && role->CanTakeConcubine() &&
         role->HasEmptyConcubineSlot();
}

RoleId FamilySchemeRolePickUtil::PickRandomAliveEnemyId(const RoleBasic* role) {
  return PickOne(GetAliveEnemyIds(role));
}

RoleId FamilySchemeRolePickUtil::PickRandomAliveFriendId(const RoleBasic* role) {
  return PickOne(GetAliveFriendIds(role));
}

RoleId FamilySchemeRolePickUtil::PickRandomAliveSecretLoverId(const RoleBasic* role) {
  return PickOne(GetAliveSecretLoverIds(role));
}

RoleId FamilySchemeRolePickUtil::PickRandomAliveSiblingId(const RoleBasic* role) {
  return PickOne(GetAliveSiblingIds(role));
}

RoleId FamilySchemeRolePickUtil::PickRandomAliveSpouseSecretLoverId(const RoleBasic* role) {
  return PickOne(GetAliveSpouseSecretLoverIds(role));
}

}  // namespace qelmara

/*
 * Prices the food and yearly salaries of a family's servant factions, and reads or changes their
 * upkeep tiers. Food is the number of adults times the copper per head of the faction's tier, and
 * salary follows from each living member's duty. PreviewFaction asks for the members of one
 * faction, while PreviewPlayerTotal walks the family's living roles once and sorts them by
 * faction. The previews only compute; state changes through TrySetAllServantUpkeepTier alone,
 * which hands each faction to the household helper.
 */
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"

#include <algorithm>

#include "base/ordered.h"
#include "config/tables/tb_faction_upkeep_tier.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_family_office.h"
#include "config/tables/tb_internal_post.h"
#include "core/global_defines.h"
#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family.h"

namespace qelmara {
namespace {

// A tier without a config row prices food at 0 instead of failing.
int FoodPerAdult(int tier) {
  const cfg::FactionUpkeepTier* row = FamilyFactionHouseholdHelper::GetUpkeepTierCfg(tier);
  return row != nullptr ? row->FoodCopper : 0;
}

}  // namespace

// Records (7, servant), (0, servant), (7, other kind), (9, servant) give {7, 9}. The list is empty
// when BranchedFamily yields no family.
std::vector<int> FamilyFactionServantCostHelper::CollectServantFactionIds(const Family* family) {
  family = BranchedFamily(family);
  if (family == nullptr) return {};
  std::vector<int> seen;
  std::vector<int> servants;
  for (const msg::FamilyFactionEntry& entry : family->Estate()->Assets().factions()) {
    if (entry.faction_id() == 0 || std::ranges::find(seen, entry.faction_id()) != seen.end()) continue;
    // The id is marked before its kind is checked, so a later duplicate cannot turn a faction into
    // a servant one.
    seen.push_back(entry.faction_id());
    if (entry.kind() == msg::FamilyFactionKind::FAMILY_FACTION_KIND_SERVANT) servants.push_back(entry.faction_id());
  }
  return servants;
}

int FamilyFactionServantCostHelper::GetServantHouseholdCount(const Family* family) {
  return static_cast<int>(CollectServantFactionIds(family).size());
}

// A missing family, a missing level row and a negative config value all give 0, which
// IsServantHouseholdAtCap reads as full.
int FamilyFactionServantCostHelper::GetMaxServantHouseholdCount(const Family* family) {
  family = OrPlayerFamily(family);
  const cfg::FamilyLevel* level = family != nullptr ? family->GetLevelCfg() : nullptr;
  return level != nullptr ? std::max(0, level->MaxServantHouseholdCount) : 0;
}

bool FamilyFactionServantCostHelper::IsServantHouseholdAtCap(const Family* family) {
  const int cap = GetMaxServantHouseholdCount(family);
  // With a cap of 3, two households leave room and three do not. A family already above its cap
  // also counts as full.
  return cap < 1 || GetServantHouseholdCount(family) >= cap;
}

// Keeps the better of a salary already found and the one the weight earns: a weight of 3 is worth
// 150, so a current 200 stays 200. The callers here pass 0 as the current salary, which also keeps
// a negative weight from giving negative pay.
int FamilyFactionServantCostHelper::MaxSalary(int current, int authorityWeight) {
  return std::max(current, authorityWeight * kSalaryPerAuthorityWeight);
}

int FamilyFactionServantCostHelper::GetResearcherSalary() { return MaxSalary(0, GlobalDefines::权柄_研究员); }

int FamilyFactionServantCostHelper::GetStewardSalary() { return MaxSalary(0, GlobalDefines::权柄_管事); }

int FamilyFactionServantCostHelper::GetTeacherSalary() { return MaxSalary(0, GlobalDefines::权柄_老师); }

int FamilyFactionServantCostHelper::GetOfficeSalary(int authorityWeight) {
  return authorityWeight > 0 ? MaxSalary(0, authorityWeight) : 0;
}

// A post's pay comes straight from its config row and is not scaled by authority weight. Id 0 or
// an unknown id pays nothing, and a negative salary is raised to 0.
int FamilyFactionServantCostHelper::GetPostSalary(int postId) {
  const cfg::InternalPost* row = postId != 0 ? Table<cfg::TbInternalPost>().GetOrDefault(postId) : nullptr;
  return row != nullptr ? std::max(row->AnnualSalary, 0) : 0;
}

// Pays for the one duty that dutyKind reports, so salaries never add up across several seats. The
// dead and a null role get 0.
int FamilyFactionServantCostHelper::GetRoleAnnualSalary(const RoleBasic* role) {
  if (role == nullptr || role->isDead()) return 0;
  switch (role->dutyKind()) {
    case RoleDutyKind::Steward:
      return GetStewardSalary();
    case RoleDutyKind::FamilyOffice: {
      // The office may be unset even under this duty kind; then, or when its type has no row, the
      // role is unpaid.
      const auto office = role->familyOffice();
      const cfg::FamilyOffice* row = office ? Table<cfg::TbFamilyOffice>().GetDataByoffice_type(*office) : nullptr;
      return row != nullptr ? GetOfficeSalary(row->AuthorityWeight) : 0;
    }
    case RoleDutyKind::Researcher:
      return GetResearcherSalary();
    case RoleDutyKind::SchoolTeacher:
      return GetTeacherSalary();
    case RoleDutyKind::InternalPost:
      return GetPostSalary(role->internalPostId());
    default:
      return 0;
  }
}

// FactionId is filled in on every path, also when the costs stay 0. Zeros alone therefore do not
// tell a missing family or a faction of another kind from a servant faction that costs nothing.
ServantFactionCost FamilyFactionServantCostHelper::PreviewFaction(int factionId, const Family* family) {
  ServantFactionCost cost{.FactionId = factionId};
  family = BranchedFamily(family);
  if (family == nullptr || factionId == 0) return cost;
  const msg::FamilyFactionEntry* entry = FamilyFactionHelper::GetFactionEntry(family, factionId);
  if (entry == nullptr || entry->kind() != msg::FamilyFactionKind::FAMILY_FACTION_KIND_SERVANT) return cost;
  for (const RoleBasic* member : FamilyFactionMemberHelper::GetAliveMembers(factionId, family)) {
    if (member->isAdult()) ++cost.AdultCount;
    cost.SalaryCopper += GetRoleAnnualSalary(member);
  }
  // Three adults and two children at 40 copper a head cost 120, whatever duties they hold.
  cost.FoodCopper = cost.AdultCount * FoodPerAdult(entry->upkeep_tier());
  return cost;
}

// Makes one bucket for each servant faction, drops every living role into its faction's bucket,
// then adds the buckets up. FamilyFactionServantCostPass charges this same total. A uniform tier
// replaces the food price only; salaries and the stored tiers stay as they are.
ServantFamilyCost FamilyFactionServantCostHelper::PreviewPlayerTotal(const Family* family,
                                                                     std::optional<int> uniformTier) {
  family = BranchedFamily(family);
  if (family == nullptr) return {};
  // A uniform tier without a config row still counts as given, so food then costs 0 and does not
  // fall back to the factions' own tiers.
  const std::optional<int> uniformFood = uniformTier ? std::optional(FoodPerAdult(*uniformTier)) : std::nullopt;

  OrderedMap<int, CostBucket> buckets;
  OrderedSet<int> seen;
  for (const msg::FamilyFactionEntry& entry : family->Estate()->Assets().factions()) {
    // The first record of an id decides here too, which keeps the set of factions equal to that of
    // CollectServantFactionIds.
    if (entry.faction_id() == 0 || !seen.insert(entry.faction_id()).second) continue;
    if (entry.kind() != msg::FamilyFactionKind::FAMILY_FACTION_KIND_SERVANT) continue;
    buckets[entry.faction_id()] = {.FoodPerAdult = uniformFood.value_or(FoodPerAdult(entry.upkeep_tier()))};
  }
  if (buckets.empty()) return {};

  const RoleManager& roles = RoleManager::Instance();
  for (const RoleId id : family->livingRoleList()) {
    const RoleBasic* role = roles.GetRole(id);
    // The list holds ids, so each role is checked again: one that is gone, dead or now in another
    // family must not add to the cost.
    if (role == nullptr || role->isDead() || role->familyId() != family->familyId()) continue;
    auto bucket = buckets.find(role->factionId());
    // Buckets are looked up and never created here, so members of other factions drop out.
    if (bucket == buckets.end()) continue;
    if (role->isAdult()) ++bucket.value().AdultCount;
    bucket.value().SalaryCopper += GetRoleAnnualSalary(role);
  }

  ServantFamilyCost cost;
  for (const auto& [factionId, bucket] : buckets) {
    // Each faction is priced at its own tier before summing: 3 adults at 20 and 2 at 50 make 60 +
    // 100 = 160.
    cost.FoodCopper += bucket.AdultCount * bucket.FoodPerAdult;
    cost.SalaryCopper += bucket.SalaryCopper;
  }
  return cost;
}

ServantFamilyCost FamilyFactionServantCostHelper::PreviewPlayerTotalAtUpkeepTier(int tier, const Family* family) {
  return PreviewPlayerTotal(family, tier);
}

// Empty both when there is no servant faction and when tiers differ, so a caller cannot tell the
// two apart. Tiers 2, 2 give 2; tiers 2, 3 stop at the second faction.
std::optional<int> FamilyFactionServantCostHelper::TryGetUniformServantUpkeepTier(const Family* family) {
  std::optional<int> common;
  for (const int factionId : CollectServantFactionIds(family)) {
    const int tier = FamilyFactionHouseholdHelper::GetUpkeepTier(factionId, family);
    if (common && *common != tier) return std::nullopt;
    common = tier;
  }
  return common;
}

// Works for a player family only. True means that at least one faction accepted the tier, not that
// all did.
bool FamilyFactionServantCostHelper::TrySetAllServantUpkeepTier(int tier, Family* family) {
  family = OrPlayerFamily(family);
  if (family == nullptr || !family->IsPlayer()) return false;
  bool anySet = false;
  for (const int factionId : CollectServantFactionIds(family)) {
    // The compound assignment calls the setter for every faction; a short-circuiting || would stop
    // at the first success.
    anySet |= FamilyFactionHouseholdHelper::TrySetUpkeepTier(factionId, tier, family);
  }
  return anySet;
}

}  // namespace qelmara

/*
 * Draws the list of servant branches from the family's records, then counts them, compares their
 * upkeep tiers or sets one tier for all. Those calls share CollectServantFactionIds, and with it
 * one order and one rule for repeated ids. The Preview functions hand Unbuilt a label and return
 * results without costs.
 */
#include "gameplay/branches/family_faction_servant_cost_helper.h"

#include <algorithm>

#include "base/unbuilt.h"
#include "config/tables/tb_family_level.h"
#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/family_faction_household_helper.h"
#include "gameplay/families/family.h"
#include "messages/family.h"

namespace qelmara {

std::vector<int> FamilyFactionServantCostHelper::CollectServantFactionIds(const Family* family) {
  family = BranchedFamily(family);
  if (family == nullptr) return {};
  std::vector<int> seen;
  std::vector<int> servants;
  for (const msg::FamilyFactionEntry& entry : family->Estate()->Assets().factions()) {
    // Ids are noted as seen whatever their kind: if branch 7 is recorded first as outer and again
    // as servant, the second record is skipped and 7 is not listed.
    if (entry.faction_id() == 0 || std::ranges::find(seen, entry.faction_id()) != seen.end()) continue;
    seen.push_back(entry.faction_id());
    if (entry.kind() == msg::FamilyFactionKind::FAMILY_FACTION_KIND_SERVANT) servants.push_back(entry.faction_id());
  }
  return servants;
}

int FamilyFactionServantCostHelper::GetServantHouseholdCount(const Family* family) {
  return static_cast<int>(CollectServantFactionIds(family).size());
}

// A negative number in the level row counts as 0, as does a missing family or row.
int FamilyFactionServantCostHelper::GetMaxServantHouseholdCount(const Family* family) {
  family = OrPlayerFamily(family);
  const cfg::FamilyLevel* level = family != nullptr ? family->GetLevelCfg() : nullptr;
  return level != nullptr ? std::max(0, level->MaxServantHouseholdCount) : 0;
}

ServantFactionCost FamilyFactionServantCostHelper::PreviewFaction(int factionId, const Family*) {
  Unbuilt("servant branch costs");
  return {.FactionId = factionId};
}

ServantFamilyCost FamilyFactionServantCostHelper::PreviewPlayerTotal(const Family*) {
  Unbuilt("servant costs");
  return {};
}

ServantFamilyCost FamilyFactionServantCostHelper::PreviewPlayerTotalAtUpkeepTier(int, const Family*) {
  Unbuilt("servant costs at one upkeep tier");
  return {};
}

// An empty result means either no servant branch or differing tiers: 2, 2, 3 gives nothing, 2, 2
// gives 2. A shared tier of 0 is still a value, so callers must test for presence, not for zero.
std::optional<int> FamilyFactionServantCostHelper::TryGetUniformServantUpkeepTier(const Family* family) {
  std::optional<int> common;
  for (const int factionId : CollectServantFactionIds(family)) {
    const int tier = FamilyFactionHouseholdHelper::GetUpkeepTier(factionId, family);
    if (common && *common != tier) return std::nullopt;
    common = tier;
  }
  return common;
}

bool FamilyFactionServantCostHelper::TrySetAllServantUpkeepTier(int tier, Family* family) {
  family = OrPlayerFamily(family);
  if (family == nullptr || !family->IsPlayer()) return false;
  bool anySet = false;
  for (const int factionId : CollectServantFactionIds(family)) {
    // With |= the call is made for each branch even after one has succeeded. The result says that
    // at least one was set, not that all were.
    anySet |= FamilyFactionHouseholdHelper::TrySetUpkeepTier(factionId, tier, family);
  }
  return anySet;
}

}  // namespace qelmara

/*
 * Works out what each branch of a clan consumes at its upkeep tier, and what that fare does to its
 * members' favour and to the clan's influence. The tier sits on the branch's saved entry; its tier
 * row gives the household rate, and a second row, keyed by tier and family level, gives the favour
 * and influence changes. Demand runs from the members' raw needs through MergeInto into
 * ScaleDemand, branch by branch, and the clan total and the copper preview add up those results.
 * State changes in two places: TrySetUpkeepTier writes the entry and publishes an event, and
 * ApplyMainHouseInfluenceDelta moves the influence.
 */
#include "gameplay/branches/upkeep/family_faction_household_helper.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/ranges.h"
#include "base/rounding.h"
#include "config/tables/tb_faction_upkeep_favor.h"
#include "config/tables/tb_faction_upkeep_tier.h"
#include "config/tables/tb_family_level.h"
#include "core/event_manager.h"
#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/family_faction_events.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/family_faction_member_snapshot.h"
#include "gameplay/families/family.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "messages/family.h"

namespace qelmara {
namespace {

using Demand = FamilyFactionHouseholdHelper::Demand;

constexpr int kLowestFamilyLevel = 1;

// An exact lookup with no fallback. GetUpkeepTierCfg would answer an unknown tier with the default
// row, so it cannot serve to validate one.
bool TierExists(int tier) { return Table<cfg::TbFactionUpkeepTier>().GetDataBytier(tier) != nullptr; }

float HouseholdRateOfTier(int tier) {
  const auto* row = FamilyFactionHouseholdHelper::GetUpkeepTierCfg(tier);
  // With even the default row absent, a rate of 1 leaves the demand as it is.
  return row != nullptr ? row->HouseholdRate : 1.0f;
}

// The player's level wins even when another family is passed in; that family's level is read when
// there is no player family, and the lowest level when there is neither.
int PlayerLevelOr(const Family* fallback) {
  const Family* player = FamilyManager::Instance().myFamily();
  if (player != nullptr) return player->level();
  return fallback != nullptr ? fallback->level() : kLowestFamilyLevel;
}

// The saturating steps hold a huge sum at the limit of int, where plain arithmetic would overflow.
// 3 items at 20 copper and 2 at 50 give 160.
int CopperValueOf(const Demand& demand) {
  int copper = 0;
  for (const auto& [itemId, count] : demand) {
    copper = SaturatingAdd(copper, SaturatingMultiply(YearLedgerSnapshot::GetBuyPriceCopper(itemId), count));
  }
  return copper;
}

}  // namespace

const cfg::FactionUpkeepTier* FamilyFactionHouseholdHelper::GetUpkeepTierCfg(int tier) {
  const auto& table = Table<cfg::TbFactionUpkeepTier>();
  const auto* row = table.GetDataBytier(tier);
  return row != nullptr ? row : table.GetDataBytier(kDefaultUpkeepTier);
}

// The tier outweighs the level in the search: tier 2 at level 7 tries (2, 7), then (2, 1), then
// the default tier as (0, 7). The result is null when all of these are absent, so callers must
// check it.
const cfg::FactionUpkeepFavor* FamilyFactionHouseholdHelper::GetUpkeepFavorCfg(int tier, int familyLevelId) {
  if (familyLevelId < kLowestFamilyLevel) familyLevelId = PlayerLevelOr(nullptr);
  const auto& table = Table<cfg::TbFactionUpkeepFavor>();
  if (const auto* row = table.GetDataByupkeep_tier_family_level_id(tier, familyLevelId)) return row;
  if (const auto* row = table.GetDataByupkeep_tier_family_level_id(tier, kLowestFamilyLevel)) return row;
  return table.GetDataByupkeep_tier_family_level_id(kDefaultUpkeepTier, familyLevelId);
}

int FamilyFactionHouseholdHelper::GetUpkeepTier(int factionId, const Family* family) {
  const auto* entry = FamilyFactionHelper::GetFactionEntry(family, factionId);
  return entry != nullptr ? entry->upkeep_tier() : kDefaultUpkeepTier;
}

bool FamilyFactionHouseholdHelper::TrySetUpkeepTier(int factionId, int tier, Family* family) {
  // The tier is checked before the entry is ensured, so an unknown tier leaves the saved branches
  // alone.
  if (!TierExists(tier)) return false;
  auto* entry = FamilyFactionHelper::EnsureFactionEntry(BranchedFamily(family), factionId);
  if (entry == nullptr) return false;

  const int tierBefore = entry->upkeep_tier();
  // Already standing at the tier counts as success, but publishes nothing because nothing changed.
  if (tierBefore == tier) return true;
  entry->set_upkeep_tier(tier);
  Publish(FamilyFactionUpkeepTierChangedEvent{factionId, tierBefore, tier});
  return true;
}

bool FamilyFactionHouseholdHelper::TrySetAllOuterUpkeepTier(int tier, Family* family) {
  bool anySet = false;
  // The |= makes the call for each branch, where a short-circuiting || would stop at the first
  // success. The result is true once one branch accepts the tier or already has it, and false when
  // there are no outer branches.
  for (const int factionId : CollectOuterFactionIds(family)) anySet |= TrySetUpkeepTier(factionId, tier, family);
  return anySet;
}

std::vector<int> FamilyFactionHouseholdHelper::CollectOuterFactionIds(const Family* family) {
  OrderedSet<int> factionIds;
  FamilyFactionHelper::CollectKnownFactionIds(family, factionIds);
  return Filter(factionIds, [&](int factionId) { return FamilyFactionHelper::IsOuterFaction(factionId, family); });
}

// Tiers 1, 1, 1 give 1, while 1, 2 give nothing as soon as the second branch is read.
std::optional<int> FamilyFactionHouseholdHelper::TryGetUniformOuterUpkeepTier(const Family* family) {
  std::optional<int> common;
  for (const int factionId : CollectOuterFactionIds(family)) {
    const int tier = GetUpkeepTier(factionId, family);
    if (common && *common != tier) return std::nullopt;
    common = tier;
  }
  return common;
}

bool FamilyFactionHouseholdHelper::HasLowerFare(const Family* family) {
  const auto& tiers = Table<cfg::TbFactionUpkeepTier>().DataList();
  // Taking the minimum of an empty range is undefined, so an empty table has to leave here.
  if (tiers.empty()) return false;
  const int leanest = std::ranges::min(tiers, {}, &cfg::FactionUpkeepTier::Tier).Tier;
  std::vector<int> fed = CollectOuterFactionIds(family);
  // The main house's id may be 0 when there is none; the test below drops it.
  fed.push_back(FamilyFactionHelper::GetOfficialFactionId(family));
  return std::ranges::any_of(fed, [&](int factionId) {
    return factionId != 0 && GetUpkeepTier(factionId, family) > leanest &&
           !FamilyFactionMemberHelper::GetAliveMembers(factionId, family).empty();
  });
}

float FamilyFactionHouseholdHelper::GetUpkeepHouseholdRate(int factionId, const Family* family) {
  return HouseholdRateOfTier(GetUpkeepTier(factionId, family));
}

Demand FamilyFactionHouseholdHelper::GetFactionHouseholdDemand(int factionId, const Family* family) {
  return GetFactionHouseholdDemand(factionId, family, FamilyFactionMemberHelper::GetAliveMembers(factionId, family));
}

Demand FamilyFactionHouseholdHelper::GetFactionHouseholdDemand(int factionId, const Family* family,
                                                               const RoleList& members,
                                                               std::optional<int> tierOverride) {
  // The servant check stands in this overload because the other one, the clan total and the
  // preview all pass through it.
  if (factionId == 0 || FamilyFactionHelper::IsServantFaction(factionId, family)) return {};
  Demand raw;
  // Needs are summed over the members and scaled once, so rounding up happens once per item and
  // branch. Two members who need 3 each at a rate of 0.5 give 3; rounding each alone would give 4.
  for (const RoleBasic* member : members) MergeInto(raw, member->GetHouseholdDemandRaw());
  // The override prices a tier that the branch does not have, without writing it to the entry.
  return ScaleDemand(raw, HouseholdRateOfTier(tierOverride.value_or(GetUpkeepTier(factionId, family))));
}

// A count of 3 at a rate of 0.5 is 1.5 and becomes 2. An item that scales to 0 is left out, so the
// result has no empty entries.
Demand FamilyFactionHouseholdHelper::ScaleDemand(const Demand& demand, float rate) {
  Demand scaled;
  for (const auto& [itemId, count] : demand) {
    const int scaledCount = CeilToInt(static_cast<float>(count) * rate);
    if (scaledCount > 0) scaled[itemId] = scaledCount;
  }
  return scaled;
}

void FamilyFactionHouseholdHelper::MergeInto(Demand& target, const Demand& source) {
  for (const auto& [itemId, count] : source) {
    if (count > 0) target[itemId] += count;
  }
}

Demand FamilyFactionHouseholdHelper::GetPlayerFamilyHouseholdDemand(const Family* family) {
  family = BranchedFamily(family);
  if (family == nullptr) return {};
  OrderedSet<int> factionIds = FamilyFactionHelper::CollectEntryFactionIds(family);
  // One snapshot gathers the members for the whole set of branches, so the loop below need not
  // collect them again for each.
  const auto snapshot =
      FamilyFactionMemberSnapshot::Create(family, {.factionIds = &factionIds, .includeMembers = true});

  Demand total;
  for (const int factionId : factionIds) {
    MergeInto(total, GetFactionHouseholdDemand(factionId, family, snapshot.GetMembers(factionId)));
  }
  return total;
}

OrderedMap<int, int> FamilyFactionHouseholdHelper::PreviewOuterHouseholdValuesByUpkeepTier(const Family* family) {
  const std::vector<int> outerIds = CollectOuterFactionIds(family);
  if (outerIds.empty()) return {};
  // The members are the same whatever the tier, so one snapshot serves each row of the table.
  const auto snapshot = FamilyFactionMemberSnapshot::Create(OrPlayerFamily(family), {.includeMembers = true});

  OrderedMap<int, int> copperByTier;
  for (const cfg::FactionUpkeepTier& row : Table<cfg::TbFactionUpkeepTier>().DataList()) {
    Demand total;
    for (const int factionId : outerIds) {
      // Each branch is scaled and rounded on its own, as in the real demand, so the preview does
      // not drift from it through rounding.
      MergeInto(total, GetFactionHouseholdDemand(factionId, family, snapshot.GetMembers(factionId), row.Tier));
    }
    copperByTier[row.Tier] = CopperValueOf(total);
  }
  return copperByTier;
}

int FamilyFactionHouseholdHelper::GetUpkeepFavorDelta(int factionId, const Family* family) {
  if (factionId == 0) return 0;
  const auto* row = GetUpkeepFavorCfg(GetUpkeepTier(factionId, family), PlayerLevelOr(family));
  return row != nullptr ? row->FavorDelta : 0;
}

std::string FamilyFactionHouseholdHelper::DescribeUpkeepFavor(int factionId, const Family* family) {
  const int favor = GetUpkeepFavorDelta(factionId, family);
  const cfg::FactionUpkeepTier* fare = GetUpkeepTierCfg(GetUpkeepTier(factionId, family));
  // A fare that changes no favour needs no explanation, and without its row there is no name to
  // show.
  if (favor == 0 || fare == nullptr) return {};
  // The {:+} writes the plus sign of a gain; the loss below carries its own minus.
  if (favor > 0) return fmt::format("族人好感各{:+}：感念「{}」丰厚", favor, fare->Name);
  const int level = PlayerLevelOr(family);
  const cfg::FamilyLevel* levelRow = Table<cfg::TbFamilyLevel>().GetOrDefault(level);
  std::string told = fmt::format("族人好感各{}：{}嫌「{}」清淡", favor,
                                 levelRow != nullptr ? levelRow->Name + "之家" : std::string("族人"), fare->Name);
  // The nearest fare up that sets no loss, whatever the rows' order.
  const cfg::FactionUpkeepTier* next = nullptr;
  int nextFavor = 0;
  for (const cfg::FactionUpkeepTier& row : Table<cfg::TbFactionUpkeepTier>().DataList()) {
    const cfg::FactionUpkeepFavor* better = row.Tier > fare->Tier ? GetUpkeepFavorCfg(row.Tier, level) : nullptr;
    // Keeps the lowest tier above the present one whose favour change is not negative. From tier
    // 0, with rows in the order 3, 1, 2 and changes +2, -1, 0, tier 3 is taken first, 1 is skipped
    // for its loss, and 2 then replaces 3.
    if (better == nullptr || better->FavorDelta < 0 || (next != nullptr && next->Tier <= row.Tier)) continue;
    next = &row;
    nextFavor = better->FavorDelta;
  }
  if (next == nullptr) return told;
  // A change of 0 is worded as no loss, a gain with its figure.
  return told + (nextFavor == 0 ? fmt::format("，「{}」则不减", next->Name)
                                : fmt::format("，「{}」则各{:+}", next->Name, nextFavor));
}

int FamilyFactionHouseholdHelper::GetMainHouseInfluenceDelta(const Family* family) {
  family = BranchedFamily(family);
  if (family == nullptr || family->officialGenealogyId() == 0) return 0;
  // The level here is the clan's own, whereas the favour figures go by the player's level first.
  const auto* row = GetUpkeepFavorCfg(GetUpkeepTier(family->officialGenealogyId(), family), family->level());
  return row != nullptr ? row->InfluenceDelta : 0;
}

void FamilyFactionHouseholdHelper::ApplyMainHouseInfluenceDelta(Family* family) {
  const int delta = GetMainHouseInfluenceDelta(family);
  if (delta == 0) return;
  Family* paying = OrPlayerFamily(family);
  // The row must be read before the influence moves, as the comparison below is what shows a
  // change of tier. A loss that stays within the same tier brings no news.
  const cfg::FamilyInfluence* tierBefore = paying->GetInfluenceTierCfg();
  paying->ModifyInfluence(delta);
  // At the top the usual fare takes a little standing each year-end, and a house held at the cap then fell a tier every
  // year with only the fall told: say what took it and what would add instead.
  if (delta < 0 && paying->IsPlayer() && paying->GetInfluenceTierCfg() != tierBefore) {
    JoyfulNewsManager::Instance().TryAddUpkeepTierFallBrief(DescribeFareThatTookStanding(family, delta));
  }
}

std::string FamilyFactionHouseholdHelper::DescribeFareThatTookStanding(const Family* family, int delta) {
  family = BranchedFamily(family);
  if (family == nullptr) return {};
  const cfg::FactionUpkeepTier* fare = GetUpkeepTierCfg(GetUpkeepTier(family->officialGenealogyId(), family));
  const cfg::FamilyLevel* level = family->GetLevelCfg();
  if (fare == nullptr || level == nullptr) return {};
  // The delta arrives negative and the wording already says that standing was lost, so it is
  // negated: -5 is shown as 5.
  std::string told = fmt::format("「{}」，{}之家年终因此减威望{}", fare->Name, level->Name, -delta);
  std::string better;
  // Lists, in table order, each fare that would add influence at the clan's level. If there is
  // none, the sentence about the loss stands alone.
  for (const cfg::FactionUpkeepTier& row : Table<cfg::TbFactionUpkeepTier>().DataList()) {
    const cfg::FactionUpkeepFavor* favor = GetUpkeepFavorCfg(row.Tier, family->level());
    if (favor == nullptr || favor->InfluenceDelta <= 0) continue;
    better += fmt::format("{}「{}」每年增{}", better.empty() ? "" : "、", row.Name, favor->InfluenceDelta);
  }
  return better.empty() ? told : told + "；" + better;
}

}  // namespace qelmara

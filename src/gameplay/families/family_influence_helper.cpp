/*
 * Finds a clan's place on the ladder of levels and influence tiers from the config tables, keeping
 * no state of its own. Levels follow table order, while the tiers of a level are sorted by
 * influence at each call. The cap and the breakthrough test share one threshold, the first tier of
 * the next level.
 */
#include "gameplay/families/family_influence_helper.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "config/tables/tb_family_influence.h"
#include "config/tables/tb_family_level.h"

namespace qelmara {
namespace {

std::vector<const cfg::FamilyInfluence*> RisingTiers(int levelId) {
  const auto& rows = Table<cfg::TbFamilyInfluence>().GetDataListBylevel_id(levelId);
  std::vector<const cfg::FamilyInfluence*> tiers(rows.begin(), rows.end());
  // Only pointers are sorted, so the table keeps its order and the rows outlive this vector. Tiers
  // with equal influence stay in table order.
  std::ranges::stable_sort(tiers, {}, &cfg::FamilyInfluence::Influence);
  return tiers;
}

// Null at the top level, for an unknown level, and when the next level has no tiers.
const cfg::FamilyInfluence* FirstTierOfNextLevel(int levelId) {
  const int next = FamilyInfluenceHelper::GetNextFamilyLevelId(levelId);
  return next != 0 ? FamilyInfluenceHelper::GetFirstTierOfLevel(next) : nullptr;
}

}  // namespace

const cfg::FamilyLevel* FamilyInfluenceHelper::GetFirstLevelCfg() {
  const auto& levels = Table<cfg::TbFamilyLevel>().DataList();
  return levels.empty() ? nullptr : &levels.front();
}

const cfg::FamilyLevel* FamilyInfluenceHelper::GetLevelCfg(int familyLevelId) {
  const auto* level = Table<cfg::TbFamilyLevel>().GetOrDefault(familyLevelId);
  return level != nullptr ? level : GetFirstLevelCfg();
}

int FamilyInfluenceHelper::GetNextFamilyLevelId(int currentLevelId) {
  const auto& levels = Table<cfg::TbFamilyLevel>().DataList();
  auto level = std::ranges::find(levels, currentLevelId, &cfg::FamilyLevel::Id);
  // The second test steps on to the following row. With levels 1, 2, 5 in the table, 2 gives 5,
  // while 5 and an unknown 9 both give 0.
  if (level == levels.end() || ++level == levels.end()) return 0;
  return level->Id;
}

const cfg::FamilyInfluence* FamilyInfluenceHelper::GetFirstTierOfLevel(int levelId) {
  const auto tiers = RisingTiers(levelId);
  return tiers.empty() ? nullptr : tiers.front();
}

const cfg::FamilyInfluence* FamilyInfluenceHelper::GetInfluenceTierCfg(int familyLevelId, int influence) {
  const cfg::FamilyInfluence* reached = nullptr;
  for (const auto* tier : RisingTiers(familyLevelId)) {
    // With tiers at 100, 300 and 600, an influence of 350 ends on 300, and 50 stays on 100, taken
    // because nothing had been reached yet.
    if (reached == nullptr || tier->Influence <= influence) reached = tier;
  }
  return reached;
}

const cfg::FamilyInfluence* FamilyInfluenceHelper::GetNextInfluenceTierCfg(int familyLevelId, int influence) {
  for (const auto* tier : RisingTiers(familyLevelId)) {
    // Strictly greater, so a tier just reached is passed over: with the same tiers, 300 leads to
    // 600, and 600 to the next level.
    if (tier->Influence > influence) return tier;
  }
  return FirstTierOfNextLevel(familyLevelId);
}

int FamilyInfluenceHelper::GetInfluenceCap(int familyLevelId) {
  // The cap equals the threshold, so influence held at it still satisfies CanBreakthrough.
  if (const auto* threshold = FirstTierOfNextLevel(familyLevelId)) return threshold->Influence;
  const auto tiers = RisingTiers(familyLevelId);
  // Without a threshold ahead the level's own highest tier is the cap, and a level with no tiers
  // has none in practice.
  return tiers.empty() ? std::numeric_limits<int>::max() : tiers.back()->Influence;
}

bool FamilyInfluenceHelper::CanBreakthrough(int familyLevelId, int influence) {
  const auto* threshold = FirstTierOfNextLevel(familyLevelId);
  return threshold != nullptr && influence >= threshold->Influence;
}

}  // namespace qelmara

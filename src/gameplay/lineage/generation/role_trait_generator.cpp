/*
 * Builds one list of trait ids in steps and writes it to the record at the end. Inheritance or
 * commoner origin comes first, then a hereditary trait of a requested level, spontaneous
 * endowments and a household taste. The order matters, since later steps look at what the list
 * holds: an endowment skips a series already present, and the taste depends on the origin.
 * Inheritance draws from GameRng directly, while endowments and taste go through the context's
 * Random.
 */
#include "gameplay/lineage/generation/role_trait_generator.h"

#include <algorithm>
#include <cstdlib>

#include "base/ordered.h"
#include "base/ranges.h"
#include "base/rounding.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/lineage/generation/role_generate_context.h"
#include "gameplay/roles/traits/trait_utils.h"

namespace qelmara {
namespace {

using GlobalDefines::特质_布衣出身;
using TraitRows = std::vector<const cfg::Trait*>;

// The weights of both parents are added and compared with the thresholds below. Levels 1+1 give
// 60, 1+2 give 80, 2+2 give 100, 1+3 give 130, 2+3 give 150 and 3+3 give 200, so a changed weight
// moves pairs across those thresholds.
constexpr int LEVEL_1_WEIGHT = 30;
constexpr int LEVEL_2_WEIGHT = 50;
constexpr int LEVEL_3_WEIGHT = 100;
constexpr int kTopLevel = 3;
// Both ends count, so an inheritance roll has 101 values.
constexpr int kInheritRollMax = 100;

constexpr int EndowmentSeriesIds[] = {101, 102, 103};
// Out of 10000 values, 0 to 9499 give nothing, 9500 to 9949 level 1 (4.5%), 9950 to 9989 level 2
// (0.4%) and the last ten level 3 (0.1%).
constexpr int SpontaneousRollMax = 9999;
constexpr int SpontaneousNoneThreshold = 9500;
constexpr int SpontaneousLevel1Threshold = 9950;
constexpr int SpontaneousLevel2Threshold = 9990;

constexpr int kPlainTasteLevel = 1;
constexpr int kGenteelTasteLevel = 2;

bool IsHereditary(const cfg::Trait* trait) { return trait != nullptr && trait->TraitType == cfg::TraitType::遗传特质; }

bool IsHouseholdTrait(int traitId) { return TraitUtils::GetTraitType(traitId) == cfg::TraitType::家用特质; }

TraitRows HereditaryOfSeries(int series) {
  return Filter(Table<cfg::TbTrait>().GetDataListByseries(series), IsHereditary);
}

// Drops 0, which the rolls return for no trait, as well as repeats.
void AddOnce(std::vector<int>& traits, int traitId) {
  if (traitId > 0 && !Contains(traits, traitId)) traits.push_back(traitId);
}

// The first of the nearest; 0 for no rows.
int NearestInLevel(const TraitRows& rows, int level) {
  const auto nearest =
      std::ranges::min_element(rows, {}, [level](const cfg::Trait* row) { return std::abs(row->Level - level); });
  return nearest != rows.end() ? (*nearest)->Id : 0;
}

int WeightOf(int level) {
  if (level == 1) return LEVEL_1_WEIGHT;
  if (level == 2) return LEVEL_2_WEIGHT;
  return level == kTopLevel ? LEVEL_3_WEIGHT : 0;
}

// The highest level of one series that each parent holds.
struct ParentLevels {
  std::optional<int> father;
  std::optional<int> mother;

  int weight() const { return WeightOf(father.value_or(0)) + WeightOf(mother.value_or(0)); }
  // Meant for one known parent; if both have a level, the father's is returned.
  int soleLevel() const { return father.value_or(0) != 0 ? *father : mother.value_or(0); }
};

// The member pointer chooses which side of the pair to fill, so one loop serves both parents.
void NoteLevels(OrderedMap<int, ParentLevels>& bySeries, const msg::RoleInfo& parent,
                std::optional<int> ParentLevels::*side) {
  for (const int id : parent.vitals().trait_id_list()) {
    const cfg::Trait* trait = Table<cfg::TbTrait>().GetOrDefault(id);
    if (!IsHereditary(trait)) continue;
    std::optional<int>& level = bySeries[trait->Series].*side;
    // The first trait of a series sets the level, and later ones can only raise it.
    level = std::max(level.value_or(trait->Level), trait->Level);
  }
}

// A percentage. One parent gives 35, 45 or 55 for levels 1, 2 and 3. Two parents give 50 for 1+1,
// 60 for 1+2 or 2+2, 70 for 1+3, 75 for 2+3 and 85 for 3+3.
int InheritChance(const ParentLevels& levels) {
  if (!levels.father || !levels.mother) {
    if (levels.soleLevel() == kTopLevel) return 55;
    return levels.soleLevel() == 2 ? 45 : 35;
  }
  const int weight = levels.weight();
  if (weight >= 180) return 85;
  if (weight >= 150) return 75;
  if (weight >= 120) return 70;
  return weight >= 80 ? 60 : 50;
}

// About the parents' mean: a weak pair may round it down, a strong pair up.
int RollTargetLevel(const ParentLevels& levels) {
  // With one parent's level there is no mean to take, and no roll is spent.
  if (levels.father.value_or(0) == 0 || levels.mother.value_or(0) == 0) return levels.soleLevel();

  const int roll = GameRng::Range(0, kInheritRollMax);
  const double mean = (*levels.father + *levels.mother) / 2.0;
  const int weight = levels.weight();
  // Only a mean with a half can shift. Levels 1+2 weigh 80 with mean 1.5, so rolls 0 to 49 give 1.
  // Levels 2+3 weigh 150 with mean 2.5, so rolls 0 to 29 give 3. Other rolls go to RoundToInt.
  if (weight <= 80 && roll < 50) return std::max(1, FloorToInt(mean));
  if (weight > 120 && roll < (weight > 150 ? 50 : 30)) return std::min(kTopLevel, CeilToInt(mean));
  return RoundToInt(mean);
}

int RollInheritedTrait(int series, const ParentLevels& levels) {
  // A chance of 85 succeeds on rolls 0 to 84, which is 85 of the 101 values.
  if (levels.weight() == 0 || GameRng::Range(0, kInheritRollMax) >= InheritChance(levels)) return 0;
  TraitRows candidates = HereditaryOfSeries(series);
  // Sorting sends ties to the lower level: with rows of levels 1 and 3 and a target of 2, both are
  // one away and level 1 comes first.
  SortBy(candidates, &cfg::Trait::Level);
  return NearestInLevel(candidates, RollTargetLevel(levels));
}

// Call only when both parents are given, because the fallback parent is read without a null check.
// The origin follows the father under TakeWife and the mother otherwise, and the genealogical
// parent is preferred to the one by blood.
void TryAddGenealogyCommonerOrigin(std::vector<int>& traits, const RoleGenerateContext& context) {
  const bool followsFather = context.ParentMarriageForm == MarriageForm::TakeWife;
  const msg::RoleInfo* parent = followsFather ? context.GenerationNameFather : context.GenerationNameMother;
  if (parent == nullptr) parent = followsFather ? context.CustomFather : context.CustomMother;
  if (Contains(parent->vitals().trait_id_list(), 特质_布衣出身)) AddOnce(traits, 特质_布衣出身);
}

void TryAddSpontaneousEndowments(std::vector<int>& traits, RngScope& rng) {
  for (const int series : EndowmentSeriesIds) {
    const TraitRows rows = HereditaryOfSeries(series);
    // A series already held, at whatever level, is skipped before the roll, so it uses up no draw.
    if (std::ranges::any_of(rows, [&](const cfg::Trait* row) { return Contains(traits, row->Id); })) continue;

    const int roll = rng.Range(0, SpontaneousRollMax);
    if (roll < SpontaneousNoneThreshold) continue;
    const int level = roll < SpontaneousLevel1Threshold ? 1 : roll < SpontaneousLevel2Threshold ? 2 : kTopLevel;
    if (const auto found = std::ranges::find(rows, level, &cfg::Trait::Level); found != rows.end())
      AddOnce(traits, (*found)->Id);
  }
}

void TryAddRandomHouseholdPreferenceTrait(std::vector<int>& traits, const RoleGenerateContext& context) {
  if (std::ranges::any_of(traits, IsHouseholdTrait)) return;
  // An id that is not a household trait is ignored, and a random taste is drawn instead.
  if (const int asked = context.SpecifiedHouseholdTraitId.value_or(0); asked > 0 && IsHouseholdTrait(asked)) {
    traits.push_back(asked);
    return;
  }

  // Commoner origin rules out the genteel level even for a noble. A child of two parents without
  // that origin gets level 2.
  const bool isGenteel = !Contains(traits, 特质_布衣出身) && (context.HasParents() || context.IsNoble);
  const int level = isGenteel ? kGenteelTasteLevel : kPlainTasteLevel;
  const TraitRows candidates = Filter(Table<cfg::TbTrait>().GetDataListBytraitType(cfg::TraitType::家用特质),
                                      [level](const cfg::Trait* row) { return row->Level == level; });
  if (const cfg::Trait* taste = GameRng::OrWorld(context.Random).Pick(candidates)) AddOnce(traits, taste->Id);
}

}  // namespace

void RoleTraitGenerator::Generate(msg::RoleInfo& role, const RoleGenerateContext& context) const {
  std::vector<int> traits;
  // One parent alone counts as none here: nothing is inherited, and the person is a commoner
  // unless noble.
  if (context.HasParents()) {
    traits = GenerateInheritedTraits(*context.CustomFather, *context.CustomMother);
    TryAddGenealogyCommonerOrigin(traits, context);
  } else if (!context.IsNoble) {
    traits.push_back(特质_布衣出身);
  }
  if (context.SpecifiedInheritTraitLevel)
    AddOnce(traits, GenerateSpecifiedLevelInheritTrait(*context.SpecifiedInheritTraitLevel));
  TryAddSpontaneousEndowments(traits, GameRng::OrWorld(context.Random));
  TryAddRandomHouseholdPreferenceTrait(traits, context);

  role.mutable_vitals()->mutable_trait_id_list()->Add(traits.begin(), traits.end());
}

std::vector<int> RoleTraitGenerator::GenerateInheritedTraits(const msg::RoleInfo& father, const msg::RoleInfo& mother) {
  OrderedMap<int, ParentLevels> bySeries;
  NoteLevels(bySeries, father, &ParentLevels::father);
  NoteLevels(bySeries, mother, &ParentLevels::mother);

  std::vector<int> traits;
  // Each series makes its own rolls in the map's order, so that order is part of the result for a
  // given stream.
  for (const auto& [series, levels] : bySeries) AddOnce(traits, RollInheritedTrait(series, levels));
  return traits;
}

int RoleTraitGenerator::GenerateSpecifiedLevelInheritTrait(int level) {
  // The set holds each series once, so one with many rows is no likelier to be picked than one
  // with a single row.
  OrderedSet<int> series;
  for (const cfg::Trait* row : Table<cfg::TbTrait>().GetDataListBytraitType(cfg::TraitType::遗传特质))
    series.insert(row->Series);
  if (level == 0 || series.empty()) return 0;
  return NearestInLevel(HereditaryOfSeries(GameRng::Pick(series.values_container())), level);
}

}  // namespace qelmara

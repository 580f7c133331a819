/*
 * Picks a random config prefix that no industry node holds yet, checked against one shared set of
 * taken names. The force load fills that set from a save and the add and remove calls keep it
 * current.
 */
#include "gameplay/buildings/names/industry_node_name_generator.h"

#include <unordered_set>
#include <vector>
#include "base/game_reset.h"
#include "base/ranges.h"
#include "config/tables/tb_building_industry_node_prefix.h"
#include "core/random/game_rng.h"

namespace qelmara {

namespace {

constexpr char kFallbackName[] = "侠云";

std::unordered_set<std::string>& GeneratedNames() {
  static PerGame<std::unordered_set<std::string>> names([] { return std::unordered_set<std::string>(); });
  return names.get();
}

}  // namespace

std::string IndustryNodeNameGenerator::GenerateUniqueNodeName() {
  const auto available = Filter(Table<cfg::TbBuildingIndustryNodePrefix>().DataList(),
                                [](const auto& row) { return !GeneratedNames().contains(row.Prefix); });
  // Range includes both ends, so 4 free rows give an index of 0 to 3. The empty check must come
  // first, or the upper end would be -1.
  return available.empty() ? kFallbackName : available[GameRng::Range(0, CountOf(available) - 1)].Prefix;
}

void IndustryNodeNameGenerator::AddExistingNames(const std::string& name) { GeneratedNames().insert(name); }

void IndustryNodeNameGenerator::RemoveExistingNames(const std::string& name) { GeneratedNames().erase(name); }

// Replaces the whole set, so names added before the call are dropped.
void IndustryNodeNameGenerator::ForceLoadExistingNames(std::span<const std::string> names) {
  GeneratedNames() = std::unordered_set<std::string>(names.begin(), names.end());
}

}  // namespace qelmara

/*
 * Looks up a trait's type and derives from it how the trait is shown. LookOf holds the place and
 * colour of each type together, and sorting, colouring and name labels all draw on it. Ids without
 * a table row still get a type, a place at the end and a label.
 */
#include "gameplay/roles/traits/trait_utils.h"

#include <algorithm>
#include <tuple>

#include "base/ranges.h"
#include "config/tables/tb_trait.h"

namespace qelmara {
namespace {

struct TypeLook {
  int displayOrder;
  std::string_view colorHtml;
};

TypeLook LookOf(cfg::TraitType type) {
  switch (type) {
    case cfg::TraitType::遗传特质:
      return {0, "#9C6001"};
    case cfg::TraitType::学前特质:
      return {1, "#4C7E76"};
    case cfg::TraitType::教育特质:
      return {2, "#466F98"};
    case cfg::TraitType::正面特质:
      return {3, "#32845B"};
    case cfg::TraitType::负面特质:
      return {4, "#AE4A4A"};
    case cfg::TraitType::特殊特质:
      return {5, "#7A52A3"};
    case cfg::TraitType::家用特质:
      return {6, "#9A7B4F"};
    default:
      // Reached by None too, so unknown traits sort behind the listed types.
      return {99, "#72655B"};
  }
}

// Tuples compare from left to right. The level is negated so that the higher one comes first:
// level 3 gives -3, ahead of -1 for level 1.
std::tuple<int, int, int> DisplayKey(int traitId) {
  const cfg::Trait* trait = Table<cfg::TbTrait>().GetOrDefault(traitId);
  return {LookOf(TraitUtils::GetTraitType(traitId)).displayOrder, trait != nullptr ? -trait->Level : 0, traitId};
}

}  // namespace

cfg::TraitType TraitUtils::GetTraitType(int traitId) {
  const cfg::Trait* trait = Table<cfg::TbTrait>().GetOrDefault(traitId);
  return trait != nullptr ? trait->TraitType : cfg::TraitType::None;
}

std::string_view TraitUtils::GetTraitTypeColorHtml(cfg::TraitType type) { return LookOf(type).colorHtml; }

int TraitUtils::CompareTraitDisplayOrder(int traitIdA, int traitIdB) {
  if (traitIdA == traitIdB) return 0;
  // The id is part of the key, so two different ids never tie and the order does not depend on how
  // the list came in.
  return DisplayKey(traitIdA) < DisplayKey(traitIdB) ? -1 : 1;
}

std::vector<int> TraitUtils::SortTraitIdsForDisplay(std::span<const int> traitIds) {
  std::vector<int> sorted = ToVector(traitIds);
  std::ranges::stable_sort(sorted, [](int a, int b) { return CompareTraitDisplayOrder(a, b) < 0; });
  return sorted;
}

TraitNameStyle TraitUtils::GetTraitNameStyle(int traitId) {
  const cfg::Trait* trait = Table<cfg::TbTrait>().GetOrDefault(traitId);
  // The parsed colour is used unchecked, so each colour in LookOf must be one that Color::Parse
  // accepts.
  return {trait != nullptr ? trait->Name : "未知特质", *Color::Parse(GetTraitTypeColorHtml(GetTraitType(traitId)))};
}

}  // namespace qelmara

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "config/enums/trait_type.h"

namespace qelmara {

// What a label shows for a trait.
struct TraitNameStyle {
  std::string text;
  Color color;
};

// The order, colours and links with which traits are shown.
class TraitUtils {
 public:
  // None for an id without a row.
  static cfg::TraitType GetTraitType(int traitId);
  static std::string_view GetTraitTypeColorHtml(cfg::TraitType type);

  static std::vector<int> SortTraitIdsForDisplay(std::span<const int> traitIds);

  static TraitNameStyle GetTraitNameStyle(int traitId);

 private:
  // Negative when A is shown first: by type, then the higher level, then the lower id.
  static int CompareTraitDisplayOrder(int traitIdA, int traitIdB);
};

}  // namespace qelmara

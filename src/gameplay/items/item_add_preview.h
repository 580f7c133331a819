/*
 * Carries the result of a trial add, for one item or a batch, so that a caller can ask about
 * overflow before it changes a bag.
 */
#pragma once

#include <optional>
#include <vector>

#include "config/enums/item_type.h"

namespace qelmara {

// What adding some units would do.
struct ItemAddPreview {
  bool HasOverflow() const { return overflowCount > 0; }

  int templateId = 0;
  int requestedCount = 0;
  int addableCount = 0;
  int overflowCount = 0;
  cfg::ItemType bagType = cfg::ItemType::None;
};

struct ItemAddBatchPreview {
  bool HasOverflow() const { return GetFirstOverflowBagType().has_value(); }

  // Follows the order of the entries: when several bags overflow, the first one met is reported.
  std::optional<cfg::ItemType> GetFirstOverflowBagType() const {
    for (const ItemAddPreview& item : items) {
      if (item.HasOverflow()) return item.bagType;
    }
    return std::nullopt;
  }

  std::vector<ItemAddPreview> items;
};

}  // namespace qelmara

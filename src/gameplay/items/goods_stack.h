#pragma once

#include <cstdint>

namespace qelmara {

// Names one stack. Unique across the bags and never used again.
enum class ItemUnitId : std::int64_t {};

// Some units of one item in one slot of a bag.
struct GoodsStack {
  int templateId = 0;
  ItemUnitId unitId{};
  int count = 0;
  // What one unit cost at a market; 0 when it was not bought.
  int buyPrice = 0;

  friend bool operator==(const GoodsStack&, const GoodsStack&) = default;
};

}  // namespace qelmara

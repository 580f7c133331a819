#pragma once

#include <algorithm>
#include <iterator>

#include "core/random/game_rng.h"

namespace qelmara {

// One of the items, by weight and with one draw from the given stream, or the world's. A weight below 0 counts as 0.
// Null, without a draw, when none weighs anything.
template <typename List, typename WeightOf>
auto PickWeighted(const List& items, WeightOf weightOf, RngScope* rng = nullptr) -> decltype(&*std::begin(items)) {
  int total = 0;
  for (const auto& item : items) total += std::max(weightOf(item), 0);
  if (total == 0) return nullptr;

  int roll = GameRng::OrWorld(rng).Range(1, total);
  for (const auto& item : items) {
    roll -= std::max(weightOf(item), 0);
    if (roll <= 0) return &item;
  }
  return nullptr;
}

}  // namespace qelmara

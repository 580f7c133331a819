#pragma once

#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family.h"

// A small map with a few templates, for tests of what is bought and built on it.
namespace qelmara::test_map {

inline constexpr int kMansion = 1001000;
inline constexpr int kFarm = 2001000;    // Costs 400 and takes two years.
inline constexpr int kField = 3001000;   // Costs 100 and stands at once.
inline constexpr int kBridge = 7001000;  // Costs 60.

// Eight cells by eight. Column 5 is a river and column 7 the sea; rings 1 to 3 cost 10, 20 and 30.
inline constexpr Cell kHome{4, 4};
inline constexpr Cell kPlot{3, 4};
inline constexpr Cell kRiver{5, 4};
inline constexpr Cell kSea{7, 4};

// Loads the game's tables and replaces the map, the prices and those templates. Gives the player's clan, which has
// a mansion at kHome and nothing else.
Family& SetUp();
// A finished building, which belongs to the owner of its cell.
BuildBasic& Put(int templateId, Cell cell, int level = 1);
void SetCopper(int count);
int Copper();

}  // namespace qelmara::test_map

#pragma once

#include <optional>
#include "base/cell.h"
#include "base/ids.h"

namespace qelmara {

class BuildBasic;
class Family;

// The templates and goods of UseTestEconomy. Nodes have 5 levels, raw buildings 10, workshops and schools 3.
// Reaching level n costs 100 n copper.
namespace economy {
inline constexpr int kFarm = 2001000;    // 1000 copper, 2 turns; 40 progress a year, 3 to the market
inline constexpr int kPaddy = 3001000;   // 300 copper; 10 rice a level
inline constexpr int kMill = 3010000;    // 500 copper; mills 5 a level
inline constexpr int kMarket = 4003000;  // funds of 1000 a level
inline constexpr int kBridge = 7001000;  // 200 copper
inline constexpr int kSchool = 9001000;  // 700 copper
inline constexpr int kRice = 10001;      // worth 10
inline constexpr int kMilled = 20001;    // worth 30
inline constexpr int kRedRice = 30001;   // worth 100; the farm's specialty
}  // namespace economy

// Fills the item and building tables with one small industry. Any steward adds 20 progress a year.
void UseTestEconomy();

struct BuildSpec {
  int level = 1;
  bool built = true;
  // A cell of its own when not given.
  std::optional<Cell> cell{};
};

// Registers a building, and gives it and its cell to the owner when there is one.
BuildBasic& AddBuilding(Family* owner, int templateId, const BuildSpec& spec = {});

}  // namespace qelmara

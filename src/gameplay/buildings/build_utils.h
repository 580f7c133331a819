#pragma once

#include <optional>

#include "base/rounding.h"
#include "config/records/item_price.h"

namespace qelmara {

class BuildBasic;

// The rules of levels: their caps and their prices. No building counts as capped, and as costing nothing.
class BuildUtils {
 public:
  static constexpr int GetBuildingLvId(int templateId, int level) { return SaturatingAdd(templateId, level); }
  // 0 for a price in anything but copper.
  static int GetCopperAmount(std::optional<cfg::ItemPrice> price);

  static bool IsPlayMaxLevel(const BuildBasic* build);
  static bool IsPlayMaxLevelAt(const BuildBasic* build, int level);

  // The price of reaching a level from the one below, whatever the cap. Nothing without a row.
  static std::optional<cfg::ItemPrice> GetLevelPrice(const BuildBasic& build, int level);
  static int GetNextLevelCopperCost(const BuildBasic* build, int currentLevel);

  // The way up to the cap ends early at a level that copper cannot buy.
  struct Climb {
    int level = 0;
    int copper = 0;
  };
  static Climb GetClimbToPlayMax(const BuildBasic& build);
  static int GetCopperCostToPlayMax(const BuildBasic* build);

  // What a demolition returns.
  static int CalcDemolishResidualCopper(const BuildBasic* build) { return CalcCumulativeBuildCopperCost(build) / 2; }

 private:
  // The highest level that the player can reach.
  static int GetPlayMaxLevel(const BuildBasic& build);
  static int CalcCumulativeBuildCopperCost(const BuildBasic* build);
};

}  // namespace qelmara

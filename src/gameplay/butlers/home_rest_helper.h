#pragma once

#include <string>

namespace qelmara {

// What resting at home costs and does for a person. Each further slot costs twice the one before.
class HomeRestHelper {
 public:
  static constexpr int BaseAnnualCost = 1000;
  static constexpr float HealthBonus = 0.1f;
  static constexpr float FertilityRateBonus = 0.2f;
  // Percentage points on the yearly chance to recover from a serious injury.
  static constexpr int InjuryRecoveryBonus = 5;
  static constexpr int YearLedgerEntryId = -1;
  static constexpr const char* YearLedgerName = "家居静养";
  static constexpr const char* YearLedgerExplain = "家族子弟家居休息，游山玩水餐饮宴请的费用。";

  static int GetSlotAnnualCost(int slotIndex);
  static int GetTotalAnnualCost(int memberCount);
  static std::string FormatSlotCostText(int slotIndex);
};

}  // namespace qelmara

#pragma once

#include <optional>
#include <vector>

#include "gameplay/branches/family_faction_servant_cost_pass.h"

namespace qelmara {

struct ServantFactionCost {
  int FactionId = 0;
  int AdultCount = 0;
  int FoodCopper = 0;
  int SalaryCopper = 0;
};

// What the servant households cost each year. No family means the player's.
class FamilyFactionServantCostHelper {
 public:
  // In the order of the branch records; the first record of an id decides its kind.
  static std::vector<int> CollectServantFactionIds(const Family* family = nullptr);
  static int GetServantHouseholdCount(const Family* family = nullptr);
  static int GetMaxServantHouseholdCount(const Family* family = nullptr);
  static ServantFactionCost PreviewFaction(int factionId, const Family* family = nullptr);
  static ServantFamilyCost PreviewPlayerTotal(const Family* family);
  static ServantFamilyCost PreviewPlayerTotalAtUpkeepTier(int tier, const Family* family = nullptr);
  static std::optional<int> TryGetUniformServantUpkeepTier(const Family* family = nullptr);
  static bool TrySetAllServantUpkeepTier(int tier, Family* family = nullptr);
};

}  // namespace qelmara

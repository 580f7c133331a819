#pragma once

#include <optional>
#include <vector>

#include "gameplay/branches/upkeep/family_faction_servant_cost_pass.h"

namespace qelmara {

class RoleBasic;

struct ServantFactionCost {
  int FactionId = 0;
  int AdultCount = 0;
  int FoodCopper = 0;
  int SalaryCopper = 0;
};

// What the servant households cost each year. No family means the player's.
class FamilyFactionServantCostHelper {
 public:
  // The year ledger's two lines.
  static constexpr int YearLedgerFoodEntryId = -2;
  static constexpr const char* YearLedgerFoodName = "仆家伙食";
  static constexpr int YearLedgerSalaryEntryId = -3;
  static constexpr const char* YearLedgerSalaryName = "仆家年俸";
  // Copper a year for each point of a duty's authority weight.
  static constexpr int kSalaryPerAuthorityWeight = 50;

  // In the order of the branch records; the first record of an id decides its kind.
  static std::vector<int> CollectServantFactionIds(const Family* family = nullptr);
  static int GetServantHouseholdCount(const Family* family = nullptr);
  static int GetMaxServantHouseholdCount(const Family* family = nullptr);
  // A level that allows no servant household is always at its cap.
  static bool IsServantHouseholdAtCap(const Family* family = nullptr);
  // Only a paid duty earns a salary, whether or not its holder is grown.
  static int GetRoleAnnualSalary(const RoleBasic* role);
  // What a servant draws a year in each kind of seat.
  static int GetResearcherSalary();
  static int GetStewardSalary();
  static int GetTeacherSalary();
  static int GetOfficeSalary(int authorityWeight);
  static int GetPostSalary(int postId);
  static ServantFactionCost PreviewFaction(int factionId, const Family* family = nullptr);
  // Children eat free. A uniform tier prices every branch's food at that tier.
  static ServantFamilyCost PreviewPlayerTotal(const Family* family = nullptr,
                                              std::optional<int> uniformTier = std::nullopt);
  static ServantFamilyCost PreviewPlayerTotalAtUpkeepTier(int tier, const Family* family = nullptr);
  static std::optional<int> TryGetUniformServantUpkeepTier(const Family* family = nullptr);
  static bool TrySetAllServantUpkeepTier(int tier, Family* family = nullptr);

 private:
  static int MaxSalary(int current, int authorityWeight);
  struct CostBucket {
    int AdultCount = 0;
    int SalaryCopper = 0;
    int FoodPerAdult = 0;
  };
};

}  // namespace qelmara

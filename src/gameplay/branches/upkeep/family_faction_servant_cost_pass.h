#pragma once

namespace qelmara {

class Family;

struct ServantFamilyCost {
  int FoodCopper = 0;
  int SalaryCopper = 0;

  int Total() const { return FoodCopper + SalaryCopper; }
};

// Charges the servant households' food and pay for the year.
class FamilyFactionServantCostPass {
 public:
  static ServantFamilyCost Run(Family* family);
};

}  // namespace qelmara

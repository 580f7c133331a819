#pragma once

#include "gameplay/branches/family_faction_servant_cost_pass.h"

namespace qelmara {

// What the servant households cost each year.
class FamilyFactionServantCostHelper {
 public:
  static ServantFamilyCost PreviewPlayerTotal(const Family* family);
};

}  // namespace qelmara

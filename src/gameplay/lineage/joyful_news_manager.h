#pragma once

#include <string>
#include "base/ids.h"
#include "core/singleton.h"

namespace qelmara {

// The family's pending ceremonies and its yearly news.
class JoyfulNewsManager : public Singleton<JoyfulNewsManager> {
 public:
  void TryAddCopperDeficitBrief();
  void TryAddStarvationBrief(RoleId roleId);
  void TryAddHouseholdTasteUpgradeBrief(RoleId roleId, int newTraitId, const std::string& oldTraitName);
};

}  // namespace qelmara

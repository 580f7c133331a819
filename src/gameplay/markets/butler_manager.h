#pragma once

#include <vector>

#include "base/ids.h"
#include "core/singleton.h"

namespace qelmara {

// The butler's office: petitions, training rosters and the caravan.
class ButlerManager : public Singleton<ButlerManager> {
 public:
  std::vector<RoleId> socialTrainRoleIds() const;
  std::vector<RoleId> homeRestRoleIds() const;
  int GetHomeRestTotalAnnualCost() const;
};

}  // namespace qelmara

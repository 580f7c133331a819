#pragma once

#include <optional>
#include "base/ids.h"

namespace qelmara {

// The index of the scenic sites, and their steps of the year.
class BuildHistoricScenicComponent {
 public:
  void ForceUpdate();
  void GameTurnEnd();
  void GameTurnStart();
  // The first site bound to that kind of industry node.
  std::optional<BuildUnitId> IsIndustryBoundByHistoricScenic(int industryTemplateId) const;
};

}  // namespace qelmara

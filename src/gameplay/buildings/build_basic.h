#pragma once

#include "base/ids.h"

namespace qelmara {

// One building on the map.
class BuildBasic {
 public:
  int buildId() const;
  int level() const;
  void SetBuildLv(int level);
  void SetFamilyId(FamilyId familyId);
};

}  // namespace qelmara

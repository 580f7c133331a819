#pragma once

#include "base/ids.h"
#include "core/singleton.h"

namespace qelmara {

// The officials at court.
class CourtManager : public Singleton<CourtManager> {
 public:
  bool IsOfficial(RoleId roleId) const;
  bool ResignOfficial(RoleId roleId);
  // Family 0 is the player's.
  bool HasFamilyOfficial(FamilyId familyId = 0) const;
  int GetFamilySpySuccessRateSum(FamilyId familyId = 0) const;
};

}  // namespace qelmara

#pragma once

#include "base/ids.h"
#include "core/singleton.h"

namespace qelmara {

// The officials at court.
enum class OfficialType { Civil = 1, Military = 2 };

class CourtManager : public Singleton<CourtManager> {
 public:
  bool IsFeatureEnabled() const { return true; }
  // The rank is clamped to 1 to 9. False when the person already holds office.
  bool AddOfficial(RoleId roleId, OfficialType type, int rank);
  bool IsOfficial(RoleId roleId) const;
  bool ResignOfficial(RoleId roleId);
  // Family 0 is the player's.
  bool HasFamilyOfficial(FamilyId familyId = 0) const;
  int GetFamilySpySuccessRateSum(FamilyId familyId = 0) const;
};

}  // namespace qelmara

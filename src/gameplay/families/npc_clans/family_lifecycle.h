#pragma once

#include "base/ids.h"
#include "messages/fwd.h"

namespace qelmara {

class Family;

// Takes a rival clan's land away, or gives a landless family some. The buildings are not touched.
class FamilyLifecycle {
 public:
  static bool DemoteNpcEstateToWild(FamilyId familyId);
  static bool PromoteWildToNpcEstate(FamilyId familyId, const msg::LandedFamilyProfile& profile);
  // A clan that has fallen, to annexation or to a new dynasty, leaves the map and the pending business of its land.
  static void SealDestroyed(Family& family);
};

}  // namespace qelmara

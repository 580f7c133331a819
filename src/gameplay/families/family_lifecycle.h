#pragma once

#include "base/ids.h"
#include "messages/fwd.h"

namespace qelmara {

// Takes a rival clan's land away, or gives a landless family some. The buildings are not touched.
class FamilyLifecycle {
 public:
  static bool DemoteNpcEstateToWild(FamilyId familyId);
  static bool PromoteWildToNpcEstate(FamilyId familyId, const msg::LandedFamilyProfile& profile);
};

}  // namespace qelmara

#pragma once

#include "base/ids.h"
#include "messages/fwd.h"

namespace qelmara {

class Family;

// Ends a fallen clan's hold on its land. The buildings are not touched.
class FamilyLifecycle {
 public:
  // A clan that has fallen, to annexation or to a new dynasty, leaves the map and the pending business of its land.
  static void SealDestroyed(Family& family);
};

}  // namespace qelmara

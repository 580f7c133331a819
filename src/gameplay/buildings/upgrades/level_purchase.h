#pragma once

#include "base/ids.h"

namespace qelmara {

// Charges for a building's next level, raises it and tells the player. The caller has run the kind's
// check, and publishes the kind's event.
bool BuyNextLevel(BuildUnitId unitId);

}  // namespace qelmara

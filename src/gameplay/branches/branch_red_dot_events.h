#pragma once

#include "gameplay/branches/domestic_staff_changed_event.h"

namespace qelmara {

struct OuterFactionIntrigueRedDotChangedEvent {};
struct FamilyEnshrineRedDotChangedEvent {};

}  // namespace qelmara

/*
 * Defines two events that carry no data, only their type.
 */
#pragma once

#include "gameplay/branches/household_posts/domestic_staff_changed_event.h"

namespace qelmara {

struct OuterFactionIntrigueRedDotChangedEvent {};
struct FamilyEnshrineRedDotChangedEvent {};

}  // namespace qelmara

#pragma once

#include "gameplay/families/family.h"

namespace qelmara {

// In a new world, buys the free cells between the player and the nearest rival clan until their lands
// touch, and sets the rival to the lowest level.
Family& TouchNearestRival();

}  // namespace qelmara

#pragma once

#include "gameplay/families/family.h"

namespace qelmara {

// In a new world, gives the rival clan nearest to the player a cell beside the player's seat, so that their lands
// touch, sets it to the lowest level and rebuilds the clans' proximity.
Family& TouchNearestRival();

}  // namespace qelmara

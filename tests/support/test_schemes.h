#pragma once

#include "base/ids.h"
#include "config/enums/scheme_line.h"
#include "gameplay/families/family.h"
#include "messages/fwd.h"

namespace qelmara {

// In a new world, buys the free cells between the player and the nearest rival clan until their lands
// touch, and sets the rival to the lowest level.
Family& TouchNearestRival();

// Runs scheme `schemeId` against the rival on `line`, at its second step: the item quest `questId`, accepted and under
// way, its bubble standing. The step as the manager holds it; null when the quest could not be accepted.
const msg::SchemeStepProgress* StartItemQuest(cfg::SchemeLine line, int schemeId, int questId, FamilyId rivalId);

}  // namespace qelmara

#include "gameplay/rival_clans/family_army_helper.h"

#include "base/unbuilt.h"

namespace qelmara {

void FamilyArmyHelper::EnsureInitializedToCapIfEmpty(Family*) { Unbuilt("troops"); }

}  // namespace qelmara

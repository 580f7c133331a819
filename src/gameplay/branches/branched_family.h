#pragma once

#include "gameplay/families/family_manager.h"

namespace qelmara {

// The branch rules take no family to mean the player's.
template <typename FamilyT>
FamilyT* OrPlayerFamily(FamilyT* family) {
  return family != nullptr ? family : FamilyManager::Instance().myFamily();
}

// The same, but null unless the family can have branches: only the player's does, in its estate.
template <typename FamilyT>
FamilyT* BranchedFamily(FamilyT* family) {
  family = OrPlayerFamily(family);
  return family != nullptr && family->IsPlayer() && family->HasEstate() ? family : nullptr;
}

}  // namespace qelmara

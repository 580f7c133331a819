#pragma once

#include "base/ids.h"
#include "gameplay/families/family_manager.h"

namespace qelmara {

// The rival clan that a screen was opened for; null when there was no parameter or the clan is not an NPC clan.
template <typename Param>
Family* NpcClanOf(const Param* param) {
  return param != nullptr ? FamilyManager::Instance().GetNpcFamily(static_cast<FamilyId>(param->familyId)) : nullptr;
}

}  // namespace qelmara

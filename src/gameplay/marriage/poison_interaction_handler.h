/*
 * Gathers the flags of the three poisoning grades in one list, so that a single question covers
 * them all.
 */
#pragma once

#include <array>

#include "core/global_defines.h"

namespace qelmara {

class RoleBasic;

// Poisoning someone.
class PoisonInteractionHandler {
 public:
  static constexpr std::array PoisonFlagIds = {GlobalDefines::角色Flag_低级中毒, GlobalDefines::角色Flag_中级中毒,
                                               GlobalDefines::角色Flag_高级中毒};

  static bool HasAnyPoisonFlag(const RoleBasic* role);
};

}  // namespace qelmara

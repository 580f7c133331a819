#pragma once

#include <cstdint>

#include "gameplay/rival_clans/battle_side.h"

namespace qelmara {

// Side A is the opponent, side B the player's clan.
struct BattleUIParam {
  BattleSide sideA;
  BattleSide sideB;
  bool sideBFirst = true;
  std::int64_t warTargetFamilyId = 0;
  int warTypeId = 0;
  bool requirePlayerGuardOfficers = false;
};

}  // namespace qelmara

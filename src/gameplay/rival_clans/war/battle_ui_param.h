#pragma once

#include <cstdint>
#include <functional>

#include "gameplay/rival_clans/war/battle_side.h"
#include "gameplay/rival_clans/war/battle_simulator.h"

namespace qelmara {

// What the battle screen fights. Side A is the opponent, side B the player's clan.
struct BattleUIParam {
  BattleSide sideA;
  BattleSide sideB;
  bool sideBFirst = true;
  std::int64_t warTargetFamilyId = 0;
  int warTypeId = 0;
  bool requirePlayerGuardOfficers = false;
  // Called only when the player confirms the result.
  std::function<void(const BattleResult&)> onFinished;
};

// The screen that plays a war's battle back.
class IWarBattlePresenter {
 public:
  // False when the battle cannot be shown, so that the caller fights it at once.
  virtual bool ShowWarBattle(const BattleUIParam& param) = 0;

 protected:
  ~IWarBattlePresenter() = default;
};

}  // namespace qelmara

#pragma once

#include "core/singleton.h"
#include "gameplay/rival_clans/war/battle_ui_param.h"

namespace qelmara {

// Opens a war's battle on the battle screen.
class WarBattleScreenPresenter : public Singleton<WarBattleScreenPresenter>, public IWarBattlePresenter {
 public:
  bool ShowWarBattle(const BattleUIParam& param) override;
};

}  // namespace qelmara

/*
 * Passes the battle parameters to the UI manager to show BattleUI, and returns true in every case.
 */
#include "ui/screens/clan/war/war_battle_screen_presenter.h"

#include "ui/framework/ui_manager.h"
#include "ui/screens/clan/war/battle_ui.h"

namespace qelmara {

bool WarBattleScreenPresenter::ShowWarBattle(const BattleUIParam& param) {
  UIManager::Instance().Show<BattleUI>(param);
  return true;
}

}  // namespace qelmara

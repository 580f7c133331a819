/*
 * Opens the screens of game events through the UIManager and tells whether one is open. Both
 * openers first ask UIConfigs whether the screen is written: the task preparation then answers
 * with a tip, while the sudden event returns without a word. No state is kept here; the ids and
 * the role list go straight into the param of the screen.
 */
#include "ui/screens/news_events_court/game_event_screen_presenter.h"

#include "core/notify_manager.h"
#include "ui/framework/ui_configs.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/news_events_court/game_task_preparation_ui.h"
#include "ui/screens/news_events_court/sudden_event_ui.h"

namespace qelmara {
namespace {

// A screen not written yet is answered with a tip rather than silence.
bool SaidNotOpenYet(UIDefines screen) {
  if (UIConfigs::IsWritten(screen)) return false;
  ShowTips("事件尚未开放，敬请期待");
  return true;
}

}  // namespace

void GameEventScreenPresenter::ShowTaskPreparation(std::int32_t instanceId) {
  if (SaidNotOpenYet(UIDefines::GameTaskPreparationUI)) return;
  UIManager::Instance().Show<GameTaskPreparationUI>({.instanceId = instanceId});
}

void GameEventScreenPresenter::ShowSuddenEvent(std::int32_t instanceId, std::vector<RoleId> participantRoleList) {
  if (!UIConfigs::IsWritten(UIDefines::SuddenEventUI)) return;
  UIManager::Instance().Show<SuddenEventUI>(
      {.instanceId = instanceId, .participantRoleList = std::move(participantRoleList)});
}

bool GameEventScreenPresenter::IsEventScreenOpen() const {
  const UIManager& screens = UIManager::Instance();
  // Either of the two is enough; the task preparation screen does not count as an open event
  // screen.
  return screens.IsUIOpenInStack<GameTaskNarrativeUI>() || screens.IsUIOpenInStack<SuddenEventUI>();
}

}  // namespace qelmara

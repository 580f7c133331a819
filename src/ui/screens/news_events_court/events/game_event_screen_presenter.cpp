/*
 * Lets gameplay code open the event screens through IGameEventPresenter, without knowing the
 * screen classes. The show calls pack their arguments into the screen's parameter and leave the
 * rest to UIManager.
 */
#include "ui/screens/news_events_court/events/game_event_screen_presenter.h"

#include "ui/framework/ui_manager.h"
#include "ui/screens/news_events_court/events/game_task_narrative_ui.h"
#include "ui/screens/news_events_court/events/game_task_preparation_ui.h"
#include "ui/screens/news_events_court/events/sudden_event_ui.h"

namespace qelmara {

void GameEventScreenPresenter::ShowTaskPreparation(std::int32_t instanceId) {
  UIManager::Instance().Show<GameTaskPreparationUI>({.instanceId = instanceId});
}

void GameEventScreenPresenter::ShowSuddenEvent(std::int32_t instanceId, std::vector<RoleId> participantRoleList) {
  UIManager::Instance().Show<SuddenEventUI>(
      {.instanceId = instanceId, .participantRoleList = std::move(participantRoleList)});
}

// Only the narrative and sudden-event screens count; a preparation screen alone leaves this false.
bool GameEventScreenPresenter::IsEventScreenOpen() const {
  const UIManager& screens = UIManager::Instance();
  return screens.IsUIOpenInStack<GameTaskNarrativeUI>() || screens.IsUIOpenInStack<SuddenEventUI>();
}

}  // namespace qelmara

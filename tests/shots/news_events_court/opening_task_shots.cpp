/*
 * Plays a new world's opening task from preparation through its story, saving a picture at three
 * points; each step taps what the step before left on screen, so the order matters.
 */
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "shots/shot.h"
#include "support/worlds/new_world.h"
#include "ui/screens/news_events_court/events/game_task_narrative_ui.h"
#include "ui/screens/news_events_court/events/game_task_preparation_ui.h"
#include "views/game_task_preparation_ui_view.h"
#include "views/game_task_role_box_view.h"

namespace qelmara {

// A woman's opening task: the head sent to the old house, the two rooms to choose from, her late mother's chamber.
SHOT(GameTaskPreparationUIOpening) {
  StartNewWorld({.male = false, .openingTask = true});
  GameEventManager& events = GameEventManager::Instance();
  const GameEventInstance* task = events.GetActiveByGraphId(events.GetOpeningGuideGraphId());
  // Without an active opening task the shot ends before any picture is saved.
  if (task == nullptr) return;
  ui.Open<GameTaskPreparationUI>({.instanceId = task->InstanceId()});
  ui.Tap(UIManager::Instance().GetUI<GameTaskPreparationUI>()->uiView().goGameTaskRoleBox[0].btnp点击);
  ui.Tap(ui.Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
  ui.Save("GameTaskPreparationUIOpening");
  ui.TapText("开始");
  // The prompt is looked for before each tap, so one already showing gets no tap; the cap of six
  // ends the loop if it never appears.
  for (int i = 0; i < 6 && !ui.Sees("<-- 请选择 -->"); ++i) ui.Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
  ui.Save("GameTaskNarrativeUIOpening");
  ui.TapText("搜寻旧主妆阁");
  for (int i = 0; i < 8 && !UIManager::Instance().GetUI<GameTaskNarrativeUI>()->isDone(); ++i) {
    ui.Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
  }
  ui.Save("GameTaskNarrativeUIOpeningDone");
}

}  // namespace qelmara

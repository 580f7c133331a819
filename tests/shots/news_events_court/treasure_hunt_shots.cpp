/*
 * Plays one treasure-hunt quest through the real screens and saves pictures along the way, from
 * picking a member to the end of the story. The rival and the quest are set up through code; after
 * that, taps carry it forward. The steps lean on the screens that earlier ones opened, so their
 * order matters.
 */
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_bubble_service.h"
#include "shots/shot.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_schemes.h"
#include "support/worlds/new_world.h"
#include "ui/screens/news_events_court/events/game_task_narrative_ui.h"
#include "ui/screens/news_events_court/events/game_task_preparation_ui.h"
#include "ui/screens/news_events_court/events/game_task_roll_ui.h"
#include "views/game_task_preparation_ui_view.h"
#include "views/game_task_role_box_view.h"

namespace qelmara {

// A scheme's treasure search: the bubble tapped, the member sent, the two leads, the dice, what the well held.
SHOT(GameTaskNarrativeUITreasureHunt) {
  StartNewWorld();
  // The recorder lives only until the lambda returns, so it spans the touching of the rival and
  // nothing later.
  const FamilyId rivalId = [] {
    const NotifyRecorder quiet;
    return TouchNearestRival().familyId();
  }();
  if (StartItemQuest(cfg::SchemeLine::交好, 103, 501, rivalId) == nullptr) return;
  FamilySchemeBubbleService::TryClickBubble(cfg::SchemeLine::交好, 2);
  ui.Wait(0.5f);
  // Without this screen the taps below have no target, so the shot ends with no picture saved.
  if (!ui.IsShown<GameTaskPreparationUI>()) return;
  ui.Tap(UIManager::Instance().GetUI<GameTaskPreparationUI>()->uiView().goGameTaskRoleBox[0].btnp点击);
  ui.Tap(ui.Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
  ui.Save("GameTaskPreparationUITreasureHunt");
  ui.TapText("开始");
  for (int i = 0; i < 6 && !ui.Sees("<-- 请选择 -->"); ++i) ui.Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
  ui.Save("GameTaskNarrativeUITreasureHuntLeads");
  ui.TapText("下到古井探看");
  GameTaskNarrativeUI& narrative = *UIManager::Instance().GetUI<GameTaskNarrativeUI>();
  // A pass may meet the dice or the story, so it looks before it taps; ten passes bound the loop.
  for (int i = 0; i < 10 && !narrative.isDone(); ++i) {
    if (ui.IsShown<GameTaskRollUI>()) {
      ui.Tap(UIDefines::GameTaskRollUI, "btnp拉杆朝上");
      ui.Tap(UIDefines::GameTaskRollUI, "btnp跳过");
      ui.Save("GameTaskRollUITreasureHunt");
      ui.Tap(UIDefines::GameTaskRollUI, "btnp确认");
    } else {
      ui.Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
    }
  }
  ui.Save("GameTaskNarrativeUITreasureHunt");
}

}  // namespace qelmara

/*
 * Builds a scheme by hand, already running at its second step, and then plays it through the
 * screens as a player would, by taps. Pictures are saved along the way and at the end. Each stage
 * needs the screen that the one before it opened.
 */
#include "config/tables/tb_family_scheme_quest.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_bubble_service.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_submit_item_quest.h"
#include "messages/family_scheme.h"
#include "shots/shot.h"
#include "support/new_world.h"
#include "support/notify_recorder.h"
#include "support/test_schemes.h"
#include "ui/screens/news_events_court/game_task_narrative_ui.h"
#include "ui/screens/news_events_court/game_task_preparation_ui.h"
#include "ui/screens/news_events_court/game_task_roll_ui.h"
#include "views/game_task_preparation_ui_view.h"
#include "views/game_task_role_box_view.h"

namespace qelmara {

// A scheme's treasure search: the bubble tapped, the member sent, the two leads, the dice, what the well held.
SHOT(GameTaskNarrativeUITreasureHunt) {
  StartNewWorld();
  // The recorder lives inside the lambda alone, so it is gone before the shot's own screens open.
  const FamilyId rivalId = [] {
    const NotifyRecorder quiet;
    return TouchNearestRival().familyId();
  }();
  const cfg::FamilySchemeQuest& quest = *Table<cfg::TbFamilySchemeQuest>().GetOrDefault(501);
  msg::ActiveScheme active;
  active.set_scheme_id(103);
  active.set_target_family_id(rivalId);
  active.set_state(::FamilyScheme::ACTIVE_SCHEME_RUNNING);
  // This order, the step's own and the one passed to the bubble click must agree.
  active.set_current_step_order(2);
  msg::SchemeStepProgress& step = *active.add_steps();
  step.set_step_order(2);
  step.set_quest_id(501);
  // The step is a reference into the scheme, so what is written to it here and below is in place
  // when the manager receives the scheme. A refusal ends the shot before any save.
  if (!FamilySchemeSubmitItemQuestHandler().OnAccept({}, step, quest)) return;
  step.set_state(::FamilyScheme::SCHEME_STEP_IN_PROGRESS);
  FamilySchemeManager::Instance().SetActive(cfg::SchemeLine::交好, active);
  FamilySchemeBubbleService::TryClickBubble(cfg::SchemeLine::交好, 2);
  ui.Wait(0.5f);
  if (!ui.IsShown<GameTaskPreparationUI>()) return;
  ui.Tap(UIManager::Instance().GetUI<GameTaskPreparationUI>()->uiView().goGameTaskRoleBox[0].btnp点击);
  ui.Tap(ui.Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
  ui.Save("GameTaskPreparationUITreasureHunt");
  ui.TapText("开始");
  // The taps stop once the choice is on screen; the limit of six ends the loop if it never comes.
  for (int i = 0; i < 6 && !ui.Sees("<-- 请选择 -->"); ++i) ui.Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
  ui.Save("GameTaskNarrativeUITreasureHuntLeads");
  ui.TapText("下到古井探看");
  GameTaskNarrativeUI& narrative = *UIManager::Instance().GetUI<GameTaskNarrativeUI>();
  // Each round either plays a roll or moves the story on by one tap. A second roll would be saved
  // under the same name as the first.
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

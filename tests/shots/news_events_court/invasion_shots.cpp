#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "gameplay/families/family_manager.h"
#include "shots/shot.h"
#include "support/worlds/new_world.h"
#include "ui/screens/news_events_court/events/sudden_event_ui.h"

namespace qelmara {

// A neighbour's war letter, as the yearly pass brings it: the clan named by the event, three ways to meet it.
SHOT(SuddenEventUIInvasion) {
  StartNewWorld();
  const std::vector<Family*> rivals = FamilyManager::Instance().GetNpcFamilies();
  if (rivals.empty()) return;
  const GameEventInstance* instance = GameEventManager::Instance().TryActivate(
      GameEventDefines::GraphId_邻族犯境, GameEventActivationContext{.FamilyId1 = rivals.front()->familyId()});
  if (instance == nullptr) return;
  ui.Open<SuddenEventUI>({.instanceId = instance->InstanceId(),
                          .participantRoleList = GameEventRollJudgment::ReadParticipantIds(instance)});
  ui.Save("SuddenEventUIInvasion");
  ui.Tap(UIDefines::SuddenEventUI, "btnp按钮", 0);
  ui.Save("SuddenEventUIInvasionConfirm");
  ui.Tap(UIDefines::SuddenEventUI, "btnp按钮", 0);
  ui.Save("SuddenEventUIInvasionResult");
}

}  // namespace qelmara

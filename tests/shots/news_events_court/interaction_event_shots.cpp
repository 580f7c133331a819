#include "core/global_defines.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "shots/shot.h"
#include "support/test_clans.h"
#include "support/worlds/new_world.h"
#include "ui/screens/news_events_court/events/game_task_preparation_ui.h"
#include "ui/screens/news_events_court/events/game_task_roll_ui.h"
#include "ui/screens/news_events_court/events/sudden_event_ui.h"
#include "views/game_task_preparation_ui_view.h"
#include "views/game_task_role_box_view.h"
#include "views/sudden_event_btn_box_view.h"
#include "views/sudden_event_ui_view.h"

// The stories that a person's interactions and an old betrothal start.
namespace qelmara {
namespace {

void OpenSudden(ShotDriver& ui, const GameEventInstance* instance) {
  if (instance == nullptr) return;
  ui.Open<SuddenEventUI>({.instanceId = instance->InstanceId(),
                          .participantRoleList = GameEventRollJudgment::ReadParticipantIds(instance)});
}

// Of the first row, where the second option and every later step's one button stand.
void TapOption(ShotDriver& ui, int option) {
  if (SuddenEventUI* screen = UIManager::Instance().GetUI<SuddenEventUI>()) {
    ui.Tap(screen->uiView().goSuddenEventBtnBox1[option - 1].btnp按钮);
  }
}

void TapFirstButton(ShotDriver& ui) { TapOption(ui, 1); }

}  // namespace

// An attack on a neighbour with a member sent; then the law at the door.
SHOT(AttackPreparation) {
  Family& clan = StartNewWorld();
  Family& neighbour = *FamilyManager::Instance().GetNpcFamilies().front();
  const RoleBasic& target = *RoleManager::Instance().GetRole(neighbour.leaderId());
  GameEventManager& events = GameEventManager::Instance();
  GameEventInstance* task =
      events.TryActivate(10049, GameEventActivationContext{.RoleId1 = target.id(), .FamilyId1 = neighbour.familyId()});
  if (task == nullptr) return;
  ui.Open<GameTaskPreparationUI>({.instanceId = task->InstanceId()});
  ui.Tap(UIManager::Instance().GetUI<GameTaskPreparationUI>()->uiView().goGameTaskRoleBox[0].btnp点击);
  ui.Tap(ui.Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
  ui.Save("AttackPreparation");
  ui.Tap(UIDefines::GameTaskPreparationUI, "btnpClose");
  OpenSudden(ui, events.TryActivate(21033, GameEventActivationContext{.RoleId1 = clan.leaderId()}));
  ui.Save("ArrestSuddenEvent");
}

// A greeting over tea, and an old betrothal come due.
SHOT(GreetingSuddenEvent) {
  Family& clan = StartNewWorld();
  Family& neighbour = *FamilyManager::Instance().GetNpcFamilies().front();
  GameEventManager& events = GameEventManager::Instance();
  OpenSudden(ui, events.TryActivate(21001, GameEventActivationContext{.RoleId1 = neighbour.leaderId()}));
  ui.Save("GreetingSuddenEvent");
  UIManager::Instance().Close<SuddenEventUI>();
  const RoleId son = AddClanMember(clan, {.age = 18}).id();
  const RoleId bride = AddClanMember(neighbour, {.age = 17, .isMale = false}).id();
  RoleProtocol::BindChildhoodBetrothal(son, bride);
  OpenSudden(ui, events.TryActivate(21003, GameEventActivationContext{
                                               .RoleId1 = son, .RoleId2 = bride, .FamilyId1 = neighbour.familyId()}));
  ui.Save("OldPromiseSuddenEvent");
}

// A neighbour's wedding feast with a quarrel at it, for a young couple of two neighbours: a groom under 45 and a
// bride of 16 to 29, as the feast asks, at a house risen above the commoners. Prestige at its cap adds the words that
// say why the feast's gain cannot land.
static GameEventInstance* StartWeddingFeast() {
  StartNewWorld().SetFamilyLevelId(GlobalDefines::TIER_寒门);
  const RoleManager& roles = RoleManager::Instance();
  const auto free = [](const RoleBasic& role) {
    return role.yearAge() >= 16 && role.yearAge() < (role.isMale() ? 45 : 30) && !role.isMarry();
  };
  const RoleBasic* heir = nullptr;
  const RoleBasic* bride = nullptr;
  for (const Family* family : FamilyManager::Instance().GetNpcFamilies()) {
    for (const RoleBasic* role : roles.GetAliveRolesOfFamily(family->familyId())) {
      if (heir == nullptr && role->isMale() && role->IsLinealRole() && role->id() != family->leaderId() &&
          free(*role)) {
        heir = role;
      } else if (bride == nullptr && heir != nullptr && role->familyId() != heir->familyId() && !role->isMale() &&
                 free(*role)) {
        bride = role;
      }
    }
  }
  if (heir == nullptr || bride == nullptr) return nullptr;
  FamilyManager::Instance().ModifyPlayerInfluence(1000000);
  return GameEventManager::Instance().TryActivate(
      11001, GameEventActivationContext{.RoleId2 = heir->id(), .RoleId3 = bride->id(), .FamilyId1 = heir->familyId()});
}

// The options, the quiet payment's warning, and the wedding held.
SHOT(WeddingFeastSuddenEvent) {
  GameEventInstance* feast = StartWeddingFeast();
  if (feast == nullptr) return;
  OpenSudden(ui, feast);
  ui.Save("WeddingFeastSuddenEvent");
  TapOption(ui, 2);
  ui.Save("WeddingFeastResult");
}

// The host speaks up and the dice decide: the answer's lines under its button.
SHOT(WeddingFeastSpoken) {
  GameEventInstance* feast = StartWeddingFeast();
  if (feast == nullptr) return;
  OpenSudden(ui, feast);
  TapOption(ui, 1);
  TapOption(ui, 1);
  ui.Tap(UIDefines::GameTaskRollUI, "btnp拉杆朝上");
  ui.Wait(1.0f);
  ui.Tap(UIDefines::GameTaskRollUI, "btnp跳过");
  ui.Tap(UIDefines::GameTaskRollUI, "btnp确认");
}

// A man who would keep the clan's books, and the letter that sends him on.
SHOT(StewardApplicantSuddenEvent) {
  StartNewWorld();
  OpenSudden(ui, GameEventManager::Instance().TryActivate(21010));
  ui.Save("StewardApplicantSuddenEvent");
  TapOption(ui, 2);
  TapFirstButton(ui);
  ui.Save("StewardApplicantResult");
}

}  // namespace qelmara

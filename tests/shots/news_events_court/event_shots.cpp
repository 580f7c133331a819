#include "core/global_defines.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "shots/shot.h"
#include "support/recorders/forget_event_rests.h"
#include "support/test_clans.h"
#include "support/worlds/new_world.h"
#include "ui/screens/news_events_court/calendar_demand_ui.h"
#include "ui/screens/news_events_court/events/game_task_narrative_ui.h"
#include "ui/screens/news_events_court/events/game_task_preparation_ui.h"
#include "ui/screens/news_events_court/events/sudden_event_ui.h"
#include "ui/screens/news_events_court/family_affair_ui.h"
#include "views/affair_box_view.h"
#include "views/family_affair_ui_view.h"
#include "views/game_task_preparation_ui_view.h"
#include "views/game_task_role_box_view.h"

namespace qelmara {
namespace {

GameEventInstance* Start(int graphId) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (GameEventInstance* instance = GameEventManager::Instance().TryActivate(graphId)) return instance;
  }
  return nullptr;
}

// A sick child of the family: an event with three options, two of them a dice check.
GameEventInstance* StartSickChild() {
  Family& clan = StartNewWorld();
  if (GameEventInstance* instance = Start(30101)) return instance;
  RoleBasic& parent = AddClanMember(clan, {.age = 32});
  AddClanMember(clan, {.age = 4, .parent = &parent});
  return Start(30101);
}

void OpenSudden(ShotDriver& ui, const GameEventInstance& instance) {
  ui.Open<SuddenEventUI>({.instanceId = instance.InstanceId(),
                          .participantRoleList = GameEventRollJudgment::ReadParticipantIds(&instance)});
}

// The stories of the last pill come to one warned after his 延寿丹.
// The mark the mountain's call leaves on the warned it names, so that it calls on him once.
constexpr int kOfferedTheMountainsPillFlag = 63;

// A member added for a picture has neither a face nor a name of his own: the warned and the one sent up the mountain
// read as one 沈安 with two blank portraits.
RoleBasic& Drawn(RoleBasic& member, const char* name) {
  member.MainInfo().mutable_identity()->set_name(name);
  *member.MainInfo().mutable_avatar() =
      AvatarUtils::RandomAvatar(member.isMale() ? cfg::GenderType::Male : cfg::GenderType::Female);
  return member;
}

Family& WarnedAfterYanShou() {
  Family& clan = StartNewWorld();
  RoleBasic& warned = Drawn(AddClanMember(clan, {.age = 68}), "伯庸");
  warned.SetLifespan(69);
  RoleProtocol::ApplyRoleFlag(warned.id(), GlobalDefines::角色Flag_丹药_延寿_中);
  ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, 10000);
  return clan;
}

}  // namespace

// A wandering monk at the gate: the people come from the new world itself. The alms are paid before the dice, on a
// page of their own.
SHOT(SuddenEventUI) {
  StartNewWorld();
  GameEventInstance* instance = Start(30103);
  if (instance == nullptr) return;
  OpenSudden(ui, *instance);
  ui.Save("SuddenEventUI");
  ui.Tap(UIDefines::SuddenEventUI, "btnp按钮", 0);
  ui.Save("SuddenEventUI_PaidBeforeTheDice");
}

// The work event of a member hired out to a neighbour, whatever the work.
SHOT(SuddenEventUI_Work) {
  Family& clan = StartNewWorld();
  const FamilyManager& families = FamilyManager::Instance();
  const auto& neighbours = families.GetNearbyFamilies(clan.familyId());
  if (neighbours.empty()) return;
  GameEventActivationContext context;
  context.FamilyId1 = neighbours.front();
  context.OptionParticipant1 = clan.leaderId();
  GameEventInstance* instance = GameEventManager::Instance().TryActivate(21017, context);
  if (instance == nullptr) return;
  OpenSudden(ui, *instance);
  ui.Save("SuddenEventUI_Work");
  // The dice of its first choice, whose need a new clan's head can meet.
  ui.Tap(UIDefines::SuddenEventUI, "btnp按钮", 0);
  ui.Save("SuddenEventUI_WorkDice");
}

// A neighbour's raid in its last and longest telling: each start reads the telling after the last one's.
SHOT(SuddenEventUI_RaidLastTelling) {
  Family& clan = StartNewWorld();
  const auto& neighbours = FamilyManager::Instance().GetNearbyFamilies(clan.familyId());
  if (neighbours.empty()) return;
  GameEventManager& events = GameEventManager::Instance();
  const GameEventActivationContext context{.FamilyId1 = neighbours.front()};
  GameEventInstance* raid = nullptr;
  for (int start = 0; start < 5; ++start) {
    if (raid != nullptr) events.CompleteInstance(raid->InstanceId());
    raid = events.TryActivate(GameEventDefines::GraphId_邻族犯境, context);
    if (raid == nullptr) return;
  }
  OpenSudden(ui, *raid);
}

// A branch's rising in its second telling, the longest opening of all the events, with the terms of each choice.
SHOT(SuddenEventUI_BranchRisingTold) {
  Family& clan = StartNewWorld();
  const int branch = AddBranch(clan, "赵", {45});
  GameEventManager& events = GameEventManager::Instance();
  const GameEventActivationContext context{.FactionId1 = branch};
  GameEventInstance* first = events.TryActivate(GameEventDefines::GraphId_外家叛乱, context);
  if (first == nullptr) return;
  events.CompleteInstance(first->InstanceId());
  if (GameEventInstance* second = events.TryActivate(GameEventDefines::GraphId_外家叛乱, context)) {
    OpenSudden(ui, *second);
  }
}

// A matter that a member out in the world asks the head to decide: one with a long letter and a long choice.
// One of a grown household's small matters, with the longest telling among them.
SHOT(SuddenEventUI_Household) {
  StartNewWorld();
  if (GameEventInstance* instance = Start(30189)) OpenSudden(ui, *instance);
}

// A great house's own story in a year with nothing else, the longest telling among them: a mother's list of her
// daughter's dowry, then her first choice's price on its page.
SHOT(SuddenEventUI_GreatHouse) {
  Family& clan = StartNewWorld();
  clan.SetFamilyLevelId(GlobalDefines::TIER_望族);
  RoleBasic& head = LeaderOf(clan);
  head.SetAge(46);
  RoleBasic& wife = AddClanMember(clan, {.age = 41, .isMale = false});
  MarryProtocol::CompletePrimaryMarriage(head, wife, MarriageForm::TakeWife);
  RoleBasic& daughter = AddClanMember(clan, {.age = 17, .isMale = false, .parent = &head});
  RoleProtocol::AcknowledgeKinship(daughter.id(), head.id(), wife.id(),
                                   msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE);
  for (auto [woman, name] : {std::pair{&wife, "婉容"}, std::pair{&daughter, "若兰"}}) {
    woman->MainInfo().mutable_identity()->set_name(name);
    *woman->MainInfo().mutable_avatar() = AvatarUtils::RandomAvatar(cfg::GenderType::Female);
  }
  ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, 10000);
  GameEventInstance* instance = Start(30277);
  if (instance == nullptr) return;
  OpenSudden(ui, *instance);
  ui.Save("SuddenEventUI_GreatHouse");
  ui.Tap(UIDefines::SuddenEventUI, "btnp按钮", 0);
  ui.Save("SuddenEventUI_GreatHouseChoice");
}

SHOT(SuddenEventUI_SocialTrainingMatter) {
  Family& clan = StartNewWorld();
  const GameEventActivationContext context{.RoleId1 = clan.leaderId()};
  if (GameEventInstance* instance = GameEventManager::Instance().TryActivate(21214, context)) OpenSudden(ui, *instance);
}

// A member goes up to the abbey for him; the incense and the dice.
SHOT(SuddenEventUI_LastPill) {
  Drawn(AddClanMember(WarnedAfterYanShou(), {.age = 30}), "文渊");
  GameEventInstance* instance = Start(30290);
  if (instance == nullptr) return;
  OpenSudden(ui, *instance);
  ui.Save("SuddenEventUI_LastPill");
  ui.Tap(UIDefines::SuddenEventUI, "btnp按钮", 0);
  ui.Save("SuddenEventUI_LastPillDice");
}

// The same call in its last telling, and its won end in the longest words it has.
SHOT(SuddenEventUI_LastPillLastTelling) {
  Drawn(AddClanMember(WarnedAfterYanShou(), {.age = 30}), "文渊");
  GameEventManager& events = GameEventManager::Instance();
  GameEventInstance* instance = nullptr;
  for (int start = 0; start < 4; ++start) {
    if (instance != nullptr) {
      RoleProtocol::RemoveRoleFlag(instance->RoleId2(), kOfferedTheMountainsPillFlag);
      events.CompleteInstance(instance->InstanceId());
    }
    ForgetEventRests();
    instance = Start(30290);
    if (instance == nullptr) return;
  }
  OpenSudden(ui, *instance);
}

SHOT(SuddenEventUI_SeaTrader) {
  WarnedAfterYanShou();
  if (GameEventInstance* instance = Start(30222)) OpenSudden(ui, *instance);
}

// The second option goes straight to the dice; the reel before the pull, then settled.
SHOT(GameTaskRollUI) {
  GameEventInstance* instance = StartSickChild();
  if (instance == nullptr) return;
  OpenSudden(ui, *instance);
  ui.Tap(UIDefines::SuddenEventUI, "btnp按钮", 1);
  ui.Save("GameTaskRollUI");
  ui.Tap(UIDefines::GameTaskRollUI, "btnp拉杆朝上");
  ui.Wait(1.0f);
  ui.Save("GameTaskRollUIRolling", 0);
  ui.Tap(UIDefines::GameTaskRollUI, "btnp跳过");
  ui.Save("GameTaskRollUISettled");
  ui.Tap(UIDefines::GameTaskRollUI, "btnp确认");
  ui.Save("SuddenEventUIResult");
}

SHOT(SuddenSummaryUI) {
  GameEventInstance* first = StartSickChild();
  if (first == nullptr) return;
  Start(30103);
  ui.Open<SuddenSummaryUI>();
}

// The festival's dialog opened from the list, which steps aside under it.
SHOT(SuddenSummaryUI_节礼) {
  GameEventInstance* first = StartSickChild();
  if (first == nullptr) return;
  Start(30103);
  ui.Open<SuddenSummaryUI>();
  ui.Open<CalendarDemandUI>();
}

// The festival of a new game, before it is acknowledged.
SHOT(CalendarDemandUI) {
  StartNewWorld();
  ui.Open<CalendarDemandUI>();
}

}  // namespace qelmara

namespace qelmara {
namespace {

GameEventInstance* StartLandTask() {
  StartNewWorld();
  return GameEventManager::Instance().TryActivate(GameEventDefines::GraphId_田产入籍);
}

}  // namespace

// The land task with its one man sent.
SHOT(GameTaskPreparationUI) {
  GameEventInstance* task = StartLandTask();
  if (task == nullptr) return;
  ui.Open<GameTaskPreparationUI>({.instanceId = task->InstanceId()});
  ui.Tap(UIManager::Instance().GetUI<GameTaskPreparationUI>()->uiView().goGameTaskRoleBox[0].btnp点击);
  ui.Tap(ui.Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
}

// The walk at its choice, then at its end.
SHOT(GameTaskNarrativeUI) {
  GameEventInstance* task = StartLandTask();
  if (task == nullptr) return;
  ui.Open<GameTaskPreparationUI>({.instanceId = task->InstanceId()});
  ui.Tap(UIManager::Instance().GetUI<GameTaskPreparationUI>()->uiView().goGameTaskRoleBox[0].btnp点击);
  ui.Tap(ui.Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
  ui.TapText("开始");
  for (int i = 0; i < 6 && !ui.Sees("<-- 请选择 -->"); ++i) ui.Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
  ui.Save("GameTaskNarrativeUI");
  ui.TapText("奉上茶资");
  for (int i = 0; i < 8 && !UIManager::Instance().GetUI<GameTaskNarrativeUI>()->isDone(); ++i) {
    ui.Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
  }
  ui.Save("GameTaskNarrativeUIDone");
}

}  // namespace qelmara

namespace qelmara {

// A neighbour with nothing to ask yet, then with one commission taken and one offered, and the taken one walked.
SHOT(FamilyAffairUI) {
  StartNewWorld();
  const FamilyId neighbour = FamilyManager::Instance().GetNpcFamilies().front()->familyId();
  ui.Open<FamilyAffairUI>({.familyId = neighbour});
  ui.Save("FamilyAffairUIEmpty");
  ui.Tap(UIDefines::FamilyAffairUI, "btnpClose");
  GameEventManager& events = GameEventManager::Instance();
  GameEventInstance* escort = events.TryActivate(21301, GameEventActivationContext{.FamilyId1 = neighbour});
  GameEventInstance* physician = events.TryActivate(21303, GameEventActivationContext{.FamilyId1 = neighbour});
  if (escort == nullptr || physician == nullptr) return;
  escort->SetAffairAccepted(true);
  // A leader sure of the mountain road too, so that the longest odds text shows, a sure choice with two arts.
  if (RoleBasic* leader = RoleManager::Instance().GetRole(FamilyManager::Instance().myFamily()->leaderId())) {
    for (const cfg::AttrType art : {cfg::AttrType::射, cfg::AttrType::御}) leader->ModifyAttr(art, 60);
  }
  ui.Open<FamilyAffairUI>({.familyId = neighbour});
  ui.Save("FamilyAffairUI");
  ui.Tap(UIManager::Instance().GetUI<FamilyAffairUI>()->uiView().goAffairBox[0].btnp前往);
  ui.Tap(UIManager::Instance().GetUI<GameTaskPreparationUI>()->uiView().goGameTaskRoleBox[0].btnp点击);
  ui.Tap(ui.Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
  ui.Save("CommissionPreparation");
  ui.TapText("开始");
  for (int i = 0; i < 6 && !ui.Sees("<-- 请选择 -->"); ++i) ui.Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
  ui.Save("CommissionNarrative");
  ui.TapText("绕行官道");
  for (int i = 0; i < 8 && !UIManager::Instance().GetUI<GameTaskNarrativeUI>()->isDone(); ++i) {
    ui.Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
  }
  ui.Save("CommissionNarrativeDone");
  // The physician's commission, whose second way has the longest name of the tabs.
  UIManager::Instance().CloseAll();
  physician->SetAffairAccepted(true);
  ui.Open<FamilyAffairUI>({.familyId = neighbour});
  ui.Tap(UIManager::Instance().GetUI<FamilyAffairUI>()->uiView().goAffairBox[0].btnp前往);
  ui.Save("CommissionPreparationPhysician");
}

}  // namespace qelmara

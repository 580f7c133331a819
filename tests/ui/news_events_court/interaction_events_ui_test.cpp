#include <gmock/gmock.h>

#include "config/tables/tb_role_interaction.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "support/test_clans.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/screens/news_events_court/events/game_task_narrative_ui.h"
#include "ui/screens/news_events_court/events/game_task_preparation_ui.h"
#include "ui/screens/news_events_court/events/game_task_roll_ui.h"
#include "ui/screens/news_events_court/events/sudden_event_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "views/game_task_preparation_ui_view.h"
#include "views/game_task_role_box_view.h"
#include "views/sudden_event_btn_box_view.h"
#include "views/sudden_event_ui_view.h"

// A story that the player starts on a person, played by taps from the interaction to its consequences.
namespace qelmara {
namespace {

class InteractionEventsUITest : public ScreenTest {
 protected:
  InteractionEventsUITest() { Launch(); }

  GameTaskNarrativeUI& narrative() { return *UIManager::Instance().GetUI<GameTaskNarrativeUI>(); }
  SuddenEventUIView& sudden() { return UIManager::Instance().GetUI<SuddenEventUI>()->uiView(); }
};

// The land registration argued through: the result's prestige and the end's unlocking are both listed under the
// result, the one after the other, where the second once took the first's place.
TEST_F(InteractionEventsUITest, TheGainsOfAResultAndOfTheEndStayListedTogether) {
  const PlayingWorld world(*this);
  AddClanMember(world.clan(), {.age = 30});
  RoleProtocol::ModifyAP(5);
  GameEventInstance* task = GameEventManager::Instance().TryActivate(21015);
  ASSERT_NE(task, nullptr);
  Open<GameTaskPreparationUI>({.instanceId = task->InstanceId()});
  TapText("遣人赴县衙");
  Tap(UIManager::Instance().GetUI<GameTaskPreparationUI>()->uiView().goGameTaskRoleBox[0].btnp点击);
  Tap(Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
  TapText("开始");
  ASSERT_TRUE(IsShown<GameTaskNarrativeUI>());
  bool chose = false;
  for (int step = 0; step < 20 && !narrative().isDone(); ++step) {
    if (!chose && Sees("<-- 请选择 -->")) {
      TapText("据理力争");
      chose = true;
    } else {
      Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
    }
  }
  ASSERT_TRUE(narrative().isDone());
  EXPECT_TRUE(Sees("家族威望"));
  EXPECT_TRUE(Sees("解锁岁课"));
}

// An innocent man struck down by a member sent at night: the law comes for the one who went, once the story has
// closed, and he gives himself up.
TEST_F(InteractionEventsUITest, AnAttackIsPreparedWalkedThrownAndAnsweredForBeforeTheLaw) {
  const PlayingWorld world(*this);
  Family& neighbour = *FamilyManager::Instance().GetNpcFamilies().front();
  RoleBasic& target = AddClanMember(neighbour, {.age = 35});
  RoleBasic& sent = AddClanMember(world.clan(), {.age = 25});
  // An archer and rider whom no throw can fail.
  RoleProtocol::ModifyAttrVal(sent.id(), cfg::AttrType::射, 40);
  RoleProtocol::ModifyAttrVal(sent.id(), cfg::AttrType::御, 40);
  RoleProtocol::ModifyAP(5);
  const int ap = RoleManager::Instance().ap();

  ASSERT_TRUE(
      RoleInteractions().TryExecute(RoleManager::Instance().GetMyRole(), &target, RoleInteractionComponent::Attack));
  WaitUntil([this] { return Sees("确定"); }, 2);
  TapText("确定");
  ASSERT_TRUE(IsShown<GameTaskPreparationUI>());
  EXPECT_TRUE(Sees("暗夜行刺"));
  EXPECT_TRUE(Sees("此行并无可预见的收获")) << "a killing brings nothing to list";
  EXPECT_EQ(RoleManager::Instance().ap(),
            ap - Table<cfg::TbRoleInteraction>().Get(RoleInteractionComponent::Attack)->CostAp);
  Tap(UIManager::Instance().GetUI<GameTaskPreparationUI>()->uiView().goGameTaskRoleBox[0].btnp点击);
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  // The best archer is offered first.
  Tap(Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
  TapText("开始");
  ASSERT_TRUE(IsShown<GameTaskNarrativeUI>());

  for (int i = 0; i < 10 && !IsShown<GameTaskRollUI>(); ++i) Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
  ASSERT_TRUE(IsShown<GameTaskRollUI>());
  Tap(UIDefines::GameTaskRollUI, "btnp拉杆朝上");
  Tap(UIDefines::GameTaskRollUI, "btnp跳过");
  Tap(UIDefines::GameTaskRollUI, "btnp确认");
  for (int i = 0; i < 10 && !narrative().isDone(); ++i) Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
  ASSERT_TRUE(narrative().isDone());
  EXPECT_TRUE(Sees("手起刀落"));
  EXPECT_FALSE(target.isDead()) << "nobody dies while the story is on screen";
  Tap(UIDefines::GameTaskNarrativeUI, "btnpClose");
  Step(2);
  EXPECT_TRUE(target.isDead());

  ASSERT_TRUE(IsShown<SuddenEventUI>());
  EXPECT_TRUE(Sees("官府缉凶"));
  EXPECT_TRUE(Sees(sent.fullName()));
  Tap(sudden().goSuddenEventBtnBox1[1].btnp按钮);
  ASSERT_TRUE(Sees("继续"));
  Tap(sudden().goSuddenEventBtnBox1[0].btnp按钮);
  ASSERT_TRUE(Sees("秋后问斩"));
  Tap(sudden().goSuddenEventBtnBox1[0].btnp按钮);
  Step(2);
  EXPECT_FALSE(IsShown<SuddenEventUI>());
  EXPECT_TRUE(sent.isDead());
  EXPECT_FALSE(GameEventManager::Instance().HasUnresolvedSudden());
}

}  // namespace
}  // namespace qelmara

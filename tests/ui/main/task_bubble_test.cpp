#include "config/tables/tb_family_scheme_quest.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_bubble_service.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_runtime.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/family_scheme.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_schemes.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/map/map_scene.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/news_events_court/events/game_task_narrative_ui.h"
#include "ui/screens/news_events_court/events/game_task_preparation_ui.h"
#include "ui/screens/news_events_court/events/game_task_roll_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "views/game_task_narrative_box_view.h"
#include "views/game_task_narrative_btn_box_view.h"
#include "views/game_task_narrative_ui_view.h"
#include "views/game_task_preparation_ui_view.h"
#include "views/game_task_role_box_view.h"
#include "views/game_task_roll_ui_view.h"

namespace qelmara {
namespace {

class TaskBubbleTest : public ScreenTest {
 protected:
  TaskBubbleTest() { Launch(); }

  GameTaskPreparationUIView& preparation() { return UIManager::Instance().GetUI<GameTaskPreparationUI>()->uiView(); }
  GameTaskNarrativeUI& narrative() { return *UIManager::Instance().GetUI<GameTaskNarrativeUI>(); }
  // The page's last text shows only some of its characters while it is typed.
  static bool IsTyping() {
    auto& boxes = UIManager::Instance().GetUI<GameTaskNarrativeUI>()->uiView().goGameTaskNarrativeBox;
    return boxes.usedCount() > 0 && boxes[boxes.usedCount() - 1].textp事件描述.GetInt("maxVisibleCharacters") >= 0;
  }
  // Taps the page until the walk waits for a choice or is over.
  void TapOn(int limit = 20) {
    for (int i = 0; i < limit && !narrative().isDone() && !Sees("<-- 请选择 -->"); ++i) {
      Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
    }
  }
};

// The task's marker opens its preparation; a man is sent, the walk is tapped through its choice to its end.
TEST_F(TaskBubbleTest, ATaskOnTheMapIsPreparedWalkedAndFinishedByTaps) {
  const PlayingWorld world(*this);
  GameEventManager& events = GameEventManager::Instance();
  GameEventInstance* task = events.TryActivate(GameEventDefines::GraphId_田产入籍);
  ASSERT_NE(task, nullptr);
  UIManager::Instance().GetUI<MainUI>()->RefreshContent();
  ASSERT_TRUE(Sees("田产\n入籍")) << "a name of four in two lines, which fit the round";
  EXPECT_TRUE(Sees("3"));
  Tap(UIDefines::MainUI, "btnp领取");
  ASSERT_TRUE(IsShown<GameTaskPreparationUI>());
  EXPECT_TRUE(Sees("逾期不完成会有惩罚"));
  EXPECT_TRUE(Sees("遣人赴县衙"));
  EXPECT_FALSE(Sees("此行并无可预见的收获")) << "the registration shows what it brings";

  TapText("开始");
  EXPECT_TRUE(Sees("尚未指派家族成员"));
  Tap(preparation().goGameTaskRoleBox[0].btnp点击);
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  Tap(Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  ASSERT_TRUE(preparation().goGameTaskRoleBox[0].go角色.activeSelf());
  const int ap = RoleManager::Instance().ap();
  TapText("开始");
  ASSERT_TRUE(IsShown<GameTaskNarrativeUI>());
  EXPECT_EQ(RoleManager::Instance().ap(), ap - 1);

  // A tap while the text is typed shows it whole; the next goes on to the choices.
  EXPECT_TRUE(IsTyping());
  Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
  EXPECT_FALSE(IsTyping());
  TapOn();
  ASSERT_TRUE(Sees("<-- 请选择 -->"));
  Tap(UIDefines::GameTaskNarrativeUI, "btnpClose");
  EXPECT_TRUE(Sees("事件尚未结束，不能退出"));
  TapText("据理力争");
  TapOn();
  ASSERT_TRUE(narrative().isDone());
  EXPECT_TRUE(Sees("<-- 点击空白处关闭界面 -->"));
  EXPECT_TRUE(events.IsGraphFinished(GameEventDefines::GraphId_田产入籍));
  // As the hint says, a tap on the blank page closes it.
  Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
  EXPECT_FALSE(IsShown<GameTaskNarrativeUI>());
}

// A task at the seat and the year's sale copper there stand side by side over it, each whole and each answering its own
// tap: the copper's round hid the task's but for its seal of years left.
TEST_F(TaskBubbleTest, ATaskAndTheSaleCopperAtTheSeatStandSideBySide) {
  const PlayingWorld world(*this);
  GameEventInstance* task = GameEventManager::Instance().TryActivate(GameEventDefines::GraphId_田产入籍);
  ASSERT_NE(task, nullptr);
  ASSERT_EQ(task->Location1(), world.clan().centerPos());
  BuildManager::Instance().SetUncollectedSaleCopper(300);
  UIManager::Instance().GetUI<MainUI>()->RefreshContent();
  Step(2);
  const Rect taskRound = Find(UIDefines::MainUI, "btnp领取", 0).screenRect();
  const Rect copperRound = Find(UIDefines::MainUI, "btnp领取", 1).screenRect();
  EXPECT_FALSE(taskRound.Overlaps(copperRound));
  EXPECT_FLOAT_EQ(taskRound.y, copperRound.y);
  const int copper = ItemManager::Instance().copper();
  Tap(Find(UIDefines::MainUI, "btnp领取", 1));
  EXPECT_EQ(ItemManager::Instance().copper(), copper + 300);
  EXPECT_FALSE(IsShown<GameTaskPreparationUI>());
  // Alone again, the task's round stands over the seat itself.
  Step(2);
  EXPECT_FLOAT_EQ(Find(UIDefines::MainUI, "btnp领取", 0).screenRect().center().x,
                  (taskRound.center().x + copperRound.center().x) / 2);
  Tap(Find(UIDefines::MainUI, "btnp领取", 0));
  EXPECT_TRUE(IsShown<GameTaskPreparationUI>());
}

// A woman who heads a clan of one goes to the county office herself; the paid way is not the only one left to her.
TEST_F(TaskBubbleTest, AWomanAloneTakesTheLandRegistrationToTheCountyHerself) {
  const PlayingWorld world(*this, {.male = false});
  ASSERT_FALSE(RoleManager::Instance().GetMyRole()->isMale());
  ASSERT_NE(GameEventManager::Instance().TryActivate(GameEventDefines::GraphId_田产入籍), nullptr);
  UIManager::Instance().GetUI<MainUI>()->RefreshContent();
  Tap(UIDefines::MainUI, "btnp领取");
  ASSERT_TRUE(IsShown<GameTaskPreparationUI>());
  EXPECT_FALSE(Sees("男丁"));
  Tap(preparation().goGameTaskRoleBox[0].btnp点击);
  Tap(Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
  TapText("开始");
  ASSERT_TRUE(IsShown<GameTaskNarrativeUI>());
  TapOn();
  EXPECT_TRUE(Sees("携田契至县衙"));
}

// 寻访珍宝 and 暗取珍藏: the bubble over the scenic site sends a member there; the dice decide whether the treasure is
// found or taken, and only one in hand can be handed in.
TEST_F(TaskBubbleTest, ATreasureBubbleSendsAMemberWhoseSearchDecidesWhetherTheQuestCanBeHandedIn) {
  static constexpr std::array kArts = {cfg::AttrType::书, cfg::AttrType::数, cfg::AttrType::射, cfg::AttrType::御};
  const auto addArts = [](const Family& clan, int change) {
    for (RoleBasic* role : RoleManager::Instance().GetRolesOfFamily(clan.familyId())) {
      for (const cfg::AttrType art : kArts) RoleProtocol::ModifyAttrVal(role->id(), art, change);
    }
  };
  struct Quest {
    int id;
    int schemeId;
    cfg::SchemeLine line;
    const char* bubble;
    const char* option;
  };
  const Quest search{501, 103, cfg::SchemeLine::交好, "寻访\n珍宝", "遣人寻访"};
  const Quest theft{1401, 203, cfg::SchemeLine::阴谋, "暗取\n珍藏", "遣人潜入"};
  struct Case {
    const Quest& quest;
    const char* choice;
    const char* result;  // words of the ending
    int arts;            // added to every member's, so that the one sent passes or fails for sure
  };
  for (const Case& c :
       {Case{search, "参详石壁题诗", "在松根下掘出", 999}, Case{search, "下到古井探看", "蜡封的木盒", 999},
        Case{search, "参详石壁题诗", "仍不解其中深意", -999}, Case{search, "下到古井探看", "只捞上来几片碎瓦", -999},
        Case{theft, "扮作游人混入", "藏入袖中", 999}, Case{theft, "趁夜翻墙而入", "惊起了满院的狗吠", -999}}) {
    SCOPED_TRACE(c.result);
    const bool found = c.arts > 0;
    const PlayingWorld world(*this);
    const FamilyId rivalId = [] {
      const NotifyRecorder quiet;  // the tips of the land bought would lie over the story
      return TouchNearestRival().familyId();
    }();
    const cfg::FamilySchemeQuest& quest = *Table<cfg::TbFamilySchemeQuest>().GetOrDefault(c.quest.id);
    ASSERT_GT(quest.BubbleGameTaskId, 0);
    const msg::SchemeStepProgress* step = StartItemQuest(c.quest.line, c.quest.schemeId, c.quest.id, rivalId);
    ASSERT_NE(step, nullptr);
    const int itemId = step->submit_item_id();
    addArts(world.clan(), c.arts);
    const int grace = FamilyManager::Instance().GetNpcFamily(rivalId)->grace();

    std::vector<FamilySchemeMapBubbleInfo> bubbles;
    FamilySchemeBubbleService::CollectVisibleBubbles(bubbles);
    ASSERT_EQ(bubbles.size(), 1u);
    MapScene::Current()->cameraMovement().FocusOn(bubbles[0].WorldPosition);  // the player drags the map there
    Wait(1);
    UIManager::Instance().GetUI<MainUI>()->RefreshContent();
    ASSERT_TRUE(Sees(c.quest.bubble));
    TapText(c.quest.bubble);
    EXPECT_EQ(FamilySchemeManager::Instance().GetActive(c.quest.line)->steps(0).spawned_game_task_graph_id(),
              quest.BubbleGameTaskId);
    ASSERT_TRUE(IsShown<GameTaskPreparationUI>());
    EXPECT_TRUE(Sees(c.quest.option));
    Tap(preparation().goGameTaskRoleBox[0].btnp点击);
    Tap(Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
    TapText("开始");
    ASSERT_TRUE(IsShown<GameTaskNarrativeUI>());
    TapOn();
    TapText(c.choice);
    for (int i = 0; i < 20 && !narrative().isDone(); ++i) {
      if (IsShown<GameTaskRollUI>()) {
        Tap(UIDefines::GameTaskRollUI, "btnp拉杆朝上");
        Tap(UIDefines::GameTaskRollUI, "btnp跳过");
        EXPECT_EQ(UIManager::Instance().GetUI<GameTaskRollUI>()->uiView().go成功.activeInHierarchy(), found);
        Tap(UIDefines::GameTaskRollUI, "btnp确认");
      } else {
        Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
      }
    }
    ASSERT_TRUE(narrative().isDone());
    EXPECT_TRUE(Sees(c.result));
    Tap(UIDefines::GameTaskNarrativeUI, "btnpClose");
    EXPECT_EQ(ItemManager::Instance().GetCount(itemId), found ? 1 : 0);
    EXPECT_EQ(FamilySchemeRuntime::TryCompleteStep(c.quest.line), found);
    if (&c.quest == &theft && !found) {
      EXPECT_LT(FamilyManager::Instance().GetNpcFamily(rivalId)->grace(), grace) << "a thief caught is known";
    }
  }
}

}  // namespace
}  // namespace qelmara

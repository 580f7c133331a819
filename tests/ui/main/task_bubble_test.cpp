#include "gameplay/events/game_event_instance.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/roles/role_manager.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/news_events_court/game_task_narrative_ui.h"
#include "ui/screens/news_events_court/game_task_preparation_ui.h"
#include "ui/screens/people/role_select_perfect_ui.h"
#include "views/game_task_narrative_box_view.h"
#include "views/game_task_narrative_btn_box_view.h"
#include "views/game_task_narrative_ui_view.h"
#include "views/game_task_preparation_ui_view.h"
#include "views/game_task_role_box_view.h"

namespace qelmara {
namespace {

class TaskBubbleTest : public ScreenTest {
 protected:
  TaskBubbleTest() { Launch(); }

  GameTaskPreparationUIView& preparation() { return UIManager::Instance().GetUI<GameTaskPreparationUI>()->uiView(); }
  GameTaskNarrativeUI& narrative() { return *UIManager::Instance().GetUI<GameTaskNarrativeUI>(); }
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
  ASSERT_TRUE(Sees("田产入籍"));
  EXPECT_TRUE(Sees("3"));
  Tap(UIDefines::MainUI, "btnp领取");
  ASSERT_TRUE(IsShown<GameTaskPreparationUI>());
  EXPECT_TRUE(Sees("逾期不完成会有惩罚"));
  EXPECT_TRUE(Sees("遣人赴县衙"));

  TapText("开始");
  EXPECT_TRUE(Sees("尚未指派家族成员"));
  Tap(preparation().goGameTaskRoleBox[0].btnp点击);
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  Tap(Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  ASSERT_EQ(UIManager::Instance().GetUI<GameTaskPreparationUI>()->selectedRoleIds().size(), 1u);
  EXPECT_TRUE(preparation().goGameTaskRoleBox[0].go角色.activeSelf());
  const int ap = RoleManager::Instance().ap();
  TapText("开始");
  ASSERT_TRUE(IsShown<GameTaskNarrativeUI>());
  EXPECT_EQ(RoleManager::Instance().ap(), ap - 1);

  // A tap while the text is typed shows it whole; the next goes on to the choices.
  EXPECT_TRUE(narrative().isTyping());
  Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
  EXPECT_FALSE(narrative().isTyping());
  TapOn();
  ASSERT_TRUE(Sees("<-- 请选择 -->"));
  Tap(UIDefines::GameTaskNarrativeUI, "btnpClose");
  EXPECT_TRUE(Sees("事件尚未结束，不能退出"));
  TapText("据理力争");
  TapOn();
  ASSERT_TRUE(narrative().isDone());
  EXPECT_TRUE(Sees("<-- 点击空白处关闭界面 -->"));
  EXPECT_TRUE(events.IsGraphFinished(GameEventDefines::GraphId_田产入籍));
  Tap(UIDefines::GameTaskNarrativeUI, "btnpClose");
  EXPECT_FALSE(IsShown<GameTaskNarrativeUI>());
}

}  // namespace
}  // namespace qelmara

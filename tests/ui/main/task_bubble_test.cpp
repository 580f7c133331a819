#include "gameplay/events/game_event_manager.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/screens/main/main_ui.h"

namespace qelmara {
namespace {

class TaskBubbleTest : public ScreenTest {
 protected:
  TaskBubbleTest() { Launch(); }
};

TEST_F(TaskBubbleTest, ATaskShowsItsTitleAndYearsLeftOnTheMapAndItsScreenSaysItIsNotOpenYet) {
  const PlayingWorld world(*this);
  ASSERT_NE(GameEventManager::Instance().TryActivate(GameEventDefines::GraphId_田产入籍), nullptr);
  UIManager::Instance().GetUI<MainUI>()->RefreshContent();
  ASSERT_TRUE(Sees("田产入籍"));
  EXPECT_TRUE(Sees("3"));
  Tap(UIDefines::MainUI, "btnp领取");
  EXPECT_TRUE(Sees("事件尚未开放，敬请期待"));
}

}  // namespace
}  // namespace qelmara

#include "core/event_manager.h"
#include "gameplay/newgame/guide_manager.h"
#include "messages/main.h"
#include "support/log_capture.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/screens/main/force_guide_ui.h"
#include "ui/screens/main/guide/guides.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/main/year_ledger_ui.h"

namespace qelmara {
namespace {

class GuideTest : public ScreenTest {
 protected:
  GuideTest() { Launch(); }

  static void GameReady() { Publish(GameTurnEvent{GameTurnEvent::EventType::GamePreDone}); }
  static GuideManager& guides() { return GuideManager::Instance(); }

  // Waits until the guide box, once the hole has closed in, says this line.
  void ExpectGuide(const std::string& line) {
    WaitUntil([this, &line] {
      const ForceGuideUI* overlay = UIManager::Instance().GetUI<ForceGuideUI>();
      return overlay != nullptr && overlay->IsShow() && overlay->guideBoxVisible() &&
             Find(UIDefines::ForceGuideUI, "textp引导文本").GetString("text") == line;
    });
  }
  void TapIntercept() { Tap(UIDefines::ForceGuideUI, "btnp自定义回调"); }
};

TEST_F(GuideTest, APlayerWhoChoseNoTutorialNeverSeesAGuide) {
  const PlayingWorld world(*this, {.guideEnabled = false});
  const LogCapture log;
  GameReady();
  Step(3);
  EXPECT_FALSE(guides().IsRunning());
  EXPECT_FALSE(guides().TryStartById(GuideDefines::Guide_账本与特质));
  EXPECT_FALSE(IsShown<ForceGuideUI>());
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(GuideTest, ANewGameLeadsToTheClanSeatFirstAndOneGuideRunsAtATime) {
  const PlayingWorld world(*this, {.guideEnabled = true});
  EXPECT_EQ(guides().RunningGuideId(), GuideDefines::Guide_旧宅搜藏);
  ExpectGuide("这里是你的家族族宅，世家基业由此开始。");

  const LogCapture log;
  EXPECT_FALSE(guides().TryStartById(GuideDefines::Guide_账本与特质));
  EXPECT_TRUE(log.Has("[GuideManager] 已有引导 1001 在执行，忽略启动 1002"));
  EXPECT_FALSE(guides().TryStartById(1008));
  EXPECT_TRUE(log.Has("[GuideManager] TryStartById 失败：未知引导 id=1008"));

  TapIntercept();
  EXPECT_FALSE(IsShown<ForceGuideUI>());
  guides().StopCurrent();
  EXPECT_FALSE(guides().IsRunning());
  EXPECT_FALSE(guides().IsFinished(GuideDefines::Guide_旧宅搜藏));
  // A stopped guide starts again from its first step at the next game-ready event.
  GameReady();
  ExpectGuide("这里是你的家族族宅，世家基业由此开始。");
  guides().StopCurrent();
}

TEST_F(GuideTest, TheLedgerGuideIsFinishedByTapsOnTheRealScreens) {
  const PlayingWorld world(*this, {.guideEnabled = true});
  guides().StopCurrent();
  guides().MarkFinished(GuideDefines::Guide_旧宅搜藏);
  ASSERT_TRUE(guides().TryStart(std::make_unique<Guide1002>()));

  ExpectGuide("先看本年账本，核对收入与支出。");
  Tap(UIDefines::MainUI, "btnp账本");
  ExpectGuide("这里是本年家用汇总，每年都必须满足，今年需要消耗「稻谷」三份。");
  Tap(UIDefines::ForceGuideUI, "btnpClose");
  ExpectGuide("账本上的家用从哪来呢？打开「家族势力」一看便知。");
  EXPECT_FALSE(IsShown<YearLedgerUI>());
}

TEST_F(GuideTest, TheGuideSectionIsSavedAndASlotWithoutItLoadsWithGuidesOff) {
  const PlayingWorld world(*this, {.guideEnabled = true});
  guides().MarkFinished(GuideDefines::Guide_旧宅搜藏);
  guides().MarkFinished(0);
  guides().MarkSurveyRewardClaimed();
  msg::GameMainData saved;
  guides().Save(saved);
  EXPECT_EQ(saved.guide_module().finished_guide_ids_size(), 1);

  msg::GameMainData bare;
  guides().Load(bare);
  EXPECT_FALSE(guides().IsGuideEnabled());
  EXPECT_FALSE(guides().IsFinished(GuideDefines::Guide_旧宅搜藏));
  EXPECT_FALSE(guides().IsSurveyRewardClaimed());
  guides().Load(saved);
  EXPECT_TRUE(guides().IsGuideEnabled());
  EXPECT_TRUE(guides().IsFinished(GuideDefines::Guide_旧宅搜藏));
  EXPECT_TRUE(guides().IsSurveyRewardClaimed());
}

}  // namespace
}  // namespace qelmara

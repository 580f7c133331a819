/*
 * Plays an advertisement on a loaded game while the main screen is busy, then follows the
 * automatic save that waits behind it. The fixture leaves that save pending, and each test decides
 * its fate by changing one flag and stepping frames. The tip recorded by the notifier is the
 * evidence that the save ran or was dropped.
 */
#include <gtest/gtest.h>

#include "app/rules/save_wiring.h"
#include "base/routines/frame_clock.h"
#include "core/scene_values.h"
#include "gameplay/newgame/load_manager.h"
#include "gameplay/newgame/load_presenter.h"
#include "gameplay/progress/commercialization_mgr.h"
#include "gameplay/roles/role_manager.h"
#include "persistence/save_manager.h"
#include "support/recorders/notify_recorder.h"
#include "support/recorders/quiet_load_presenter.h"
#include "support/worlds/sample_save.h"

namespace qelmara {
namespace {

constexpr char kAutoSaveTip[] = "观看广告自动存档";

void Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) FrameClock::Step();
}

// An advertisement watched while a screen covers the main screen: its save waits for the main screen.
class AutoSaveAfterAdTest : public testing::Test {
 protected:
  void SetUp() override {
    WireSaves();
    SaveManager& saves = SaveManager::Instance();
    saves.Init({&RoleManager::Instance(), &CommercializationMgr::Instance()});
    saves.CommitRestoredSlot(2, SampleSave(3), msg::SaveSlot());
    // A fatal failure here ends SetUp, and the test body is then skipped.
    ASSERT_TRUE(saves.LoadGame(2));
    saves.curPlaySaveSlotIndex = 2;
    LoadManager::Instance().SetPresenter(&presenter_);
    // The lambda reads the flag at each call, so a test releases the save by setting it, without
    // registering again.
    CommercializationMgr::Instance().SetIsMainUiIdle([this] { return mainUiIdle_; });
    SceneValues::Current().isDebug = true;  // The advertisement counts as watched at once.
    CommercializationMgr::Instance().WatchingADWithoutYuanbao();
    // Five frames with the flag still false give a save that does not wait the chance to show
    // itself.
    Step(5);
  }

  NotifyRecorder notify_;
  QuietLoadPresenter presenter_;
  bool mainUiIdle_ = false;
};

TEST_F(AutoSaveAfterAdTest, RunsOnceTheMainScreenIsIdle) {
  EXPECT_TRUE(notify_.tips.empty());
  mainUiIdle_ = true;
  Step(2);
  EXPECT_EQ(notify_.lastTip(), kAutoSaveTip);
}

TEST_F(AutoSaveAfterAdTest, IsDroppedWhenThePlayerLeavesForTheMenu) {
  LoadManager::Instance().ReturnToMainMenu();
  Step(5);
  // The next game comes to its main screen.
  SaveManager::Instance().curPlaySaveSlotIndex = 2;
  mainUiIdle_ = true;
  Step(5);
  // Other tips may appear on the way to the menu; just this one is ruled out.
  EXPECT_THAT(notify_.tips, testing::Not(testing::Contains(kAutoSaveTip)));
}

}  // namespace
}  // namespace qelmara

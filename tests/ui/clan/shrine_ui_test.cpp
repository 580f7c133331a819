/*
 * Drives the shrine screen by taps and checks both the text shown and the state held by
 * FamilyEnshrineProtocol, then checks that the main screen leads to it.
 */
#include "core/global_defines.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "support/test_clans.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/screens/clan/shrine/family_enshrine_ui.h"

namespace qelmara {
namespace {

using Shrine = FamilyEnshrineProtocol;

class ShrineUITest : public ScreenTest {
 protected:
  void SetUp() override {
    Launch();
    MakePlayerClan();
  }
};

TEST_F(ShrineUITest, ASpiritIsChosenAndWorshippedAfterTheConfirmation) {
  Open<FamilyEnshrineUI>();
  EXPECT_TRUE(Sees("每年供奉："));
  // The index counts from zero, so 1 taps the second entry, the one the prompt below names as 月老.
  Tap(Find(UIDefines::FamilyEnshrineUI, "btnpClick", 1));
  Tap(Find(UIDefines::FamilyEnshrineUI, "btnp开始供奉"));
  EXPECT_TRUE(Sees("是否开始供奉月老"));
  TapText("确定");
  EXPECT_EQ(Shrine::GetWorshipGodId(), GlobalDefines::供奉神_月老);
  EXPECT_TRUE(Sees("0/100"));

  Tap(Find(UIDefines::FamilyEnshrineUI, "btnp取消供奉"));
  TapText("确定");
  // An id of 0 means no spirit is worshipped.
  EXPECT_EQ(Shrine::GetWorshipGodId(), 0);
}

TEST_F(ShrineUITest, AFullNianBarIsSuppressedForNothing) {
  Shrine::GmSetNianProgress(100);
  Open<FamilyEnshrineUI>();
  // Measured before the tap, while the button is sure to be found, since Find throws on a hidden
  // node.
  const Rect suppress = Find(UIDefines::FamilyEnshrineUI, "btnp镇压年兽").screenRect();
  Tap(Find(UIDefines::FamilyEnshrineUI, "btnp镇压年兽"));
  TapText("确定");
  EXPECT_EQ(Shrine::GetNianProgress(), 0);
  // Progress drops to 0 as soon as the prompt is confirmed; the screen's text and buttons are
  // checked only after this wait.
  Wait(0.3f);
  EXPECT_TRUE(Sees("年兽已镇压，灾乱平息。"));
  const engine::Node& summon = Find(UIDefines::FamilyEnshrineUI, "btnp激发灾乱");
  EXPECT_TRUE(summon.activeInHierarchy());
  // Not where the finger that suppressed still is.
  EXPECT_FALSE(summon.screenRect().Overlaps(suppress));
}

// Makes no clan of its own, as the test's PlayingWorld brings one.
class ShrineRoadTest : public ScreenTest {
 protected:
  ShrineRoadTest() { Launch(); }
};

TEST_F(ShrineRoadTest, TheMainScreenOpensTheShrineOnceItIsUnlocked) {
  const PlayingWorld world(*this);
  FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::FamilyEnshrine);
  Step();
  Tap(UIDefines::MainUI, "btnp仙灵供奉");
  EXPECT_TRUE(IsShown<FamilyEnshrineUI>());
}

}  // namespace
}  // namespace qelmara

#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/family_scheme.h"
#include "support/new_world.h"
#include "support/test_schemes.h"
#include "support/ui/screen_test.h"
#include "ui/screens/clan/family_grace_scheme_ui.h"
#include "ui/screens/clan/family_infiltration_scheme_ui.h"
#include "ui/screens/clan/family_scheme_main_ui.h"

namespace qelmara {
namespace {

// A neighbour whose land touches the player's, a year into a new game.
class FamilySchemeUITest : public ScreenTest {
 protected:
  void SetUp() override {
    Launch();
    StartNewWorld();
    rivalId_ = TouchNearestRival().familyId();
    PassYears(1);
  }

  const msg::ActiveScheme* Grace() const { return FamilySchemeManager::Instance().GetActive(cfg::SchemeLine::交好); }
  bool SeesTip(std::string_view words) {
    Wait(0.5f);
    return Sees(words);
  }

  FamilyId rivalId_ = 0;
};

TEST_F(FamilySchemeUITest, TakingUpAnOfferRunsItsStepsOnTheSchemeScreenUntilTheRewardIsClaimed) {
  Open<FamilyGraceSchemeUI>({.familyId = rivalId_});
  EXPECT_TRUE(FamilySchemeManager::Instance().IsGraceSchemeOfferSeen(rivalId_));
  EXPECT_TRUE(Sees("通家之好"));
  Tap(UIDefines::FamilyGraceSchemeUI, "btnp接取");
  ASSERT_TRUE(FamilySchemeManager::IsSlotOccupied(Grace()));
  EXPECT_FALSE(IsShown<FamilyGraceSchemeUI>());
  ASSERT_TRUE(IsShown<FamilySchemeMainUI>());
  EXPECT_TRUE(Sees("剩余 8 年谋划失效"));

  // The call on the leader: its talk first, then the favour it needs.
  Tap(UIDefines::FamilySchemeMainUI, "btnp领取任务");
  Tap(UIDefines::DialogUI, "btnp下一步");
  ASSERT_EQ(Grace()->steps(0).state(), ::FamilyScheme::SCHEME_STEP_IN_PROGRESS);
  Tap(UIDefines::FamilySchemeMainUI, "btnp任务提交");
  EXPECT_TRUE(SeesTip("情分尚浅，尚不足以托付此事"));
  for (int step = 0; step < 3; ++step) {
    RoleProtocol::ModifyBaseFavor(Grace()->steps(step).key_role_id(), 60);
    if (step > 0) {
      Tap(UIDefines::FamilySchemeMainUI, "btnp领取任务");
      Tap(UIDefines::DialogUI, "btnp下一步");
    }
    ItemManager::Instance().AddItem(1, 5000);
    Tap(UIDefines::FamilySchemeMainUI, "btnp任务提交");
    ASSERT_EQ(Grace()->steps(step).state(), ::FamilyScheme::SCHEME_STEP_SUCCEEDED) << "step " << step;
  }
  EXPECT_TRUE(Sees("完成可获得：一处邻族地块"));
  Tap(UIDefines::FamilySchemeMainUI, "btnp完成");
  EXPECT_FALSE(FamilySchemeManager::IsSlotOccupied(Grace()));
  EXPECT_TRUE(Sees("获得一处邻族地块"));
  EXPECT_FALSE(IsShown<FamilySchemeMainUI>());
}

TEST_F(FamilySchemeUITest, ABusyLineRefusesBeforeAnythingElseAndAbandoningClosesTheSchemeScreen) {
  Open<FamilyInfiltrationSchemeUI>({.familyId = rivalId_});
  Tap(UIDefines::FamilyInfiltrationSchemeUI, "btnp接取");
  ASSERT_TRUE(IsShown<FamilySchemeMainUI>());
  Open<FamilyInfiltrationSchemeUI>({.familyId = rivalId_});
  Tap(UIDefines::FamilyInfiltrationSchemeUI, "btnp接取");
  EXPECT_TRUE(SeesTip("已有进行中的阴谋谋划"));
  UIManager::Instance().Close<FamilyInfiltrationSchemeUI>();

  Open<FamilySchemeMainUI>({.line = cfg::SchemeLine::阴谋});
  Tap(UIDefines::FamilySchemeMainUI, "btnp放弃");
  EXPECT_TRUE(SeesTip("已放弃谋划"));
  EXPECT_FALSE(IsShown<FamilySchemeMainUI>());
  EXPECT_FALSE(FamilySchemeManager::Instance().IsSlotOccupied(cfg::SchemeLine::阴谋));
  Open<FamilySchemeMainUI>({.line = cfg::SchemeLine::阴谋});
  EXPECT_FALSE(IsShown<FamilySchemeMainUI>()) << "nothing runs on the line";
}

}  // namespace
}  // namespace qelmara

#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_npc_interact.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/rival_clans/family_war_protocol.h"
#include "messages/family.h"
#include "support/new_world.h"
#include "support/test_schemes.h"
#include "support/ui/screen_test.h"
#include "ui/screens/clan/battle_ui.h"
#include "ui/screens/clan/family_atmosphere_ui.h"
#include "ui/screens/clan/family_grace_interact_ui.h"
#include "ui/screens/clan/family_infiltration_interact_ui.h"
#include "ui/screens/clan/family_main_ui.h"
#include "ui/screens/clan/family_treasury_ui.h"
#include "ui/screens/clan/family_war_ui.h"

namespace qelmara {
namespace {

constexpr int kVassalWar = 2;

// A neighbour whose land touches the player's, in a new game.
class RivalClanScreensTest : public ScreenTest {
 protected:
  void SetUp() override {
    Launch();
    StartNewWorld();
    rival_ = &TouchNearestRival();
    rivalId_ = rival_->familyId();
  }

  bool SeesTip(std::string_view words) {
    Wait(0.5f);
    return Sees(words);
  }

  Family* rival_ = nullptr;
  FamilyId rivalId_ = 0;
};

TEST_F(RivalClanScreensTest, TheClanScreenShowsTheClanAndOpensItsPopups) {
  rival_->Npc()->SetGrace(-40);
  Open<FamilyMainUI>({.familyId = rivalId_});
  EXPECT_TRUE(Sees(rival_->fullName()));
  EXPECT_FLOAT_EQ(Find(UIDefines::FamilyMainUI, "slider负恩义进度条").GetFloat("value"), 0.4f);
  EXPECT_FLOAT_EQ(Find(UIDefines::FamilyMainUI, "slider正恩义进度条").GetFloat("value"), 0.0f);
  EXPECT_TRUE(Find(UIDefines::FamilyMainUI, "go不存在使者").activeInHierarchy());

  Tap(UIDefines::FamilyMainUI, "btnp奢靡介绍");
  ASSERT_TRUE(IsShown<FamilyDecadenceInteractUI>());
  EXPECT_TRUE(Sees("目标奢靡"));
  Tap(UIDefines::FamilyDecadenceInteractUI, "btnp关闭");
  Tap(UIDefines::FamilyMainUI, "btnp和谐介绍");
  EXPECT_TRUE(IsShown<FamilyHarmonyInteractUI>());
  Tap(UIDefines::FamilyHarmonyInteractUI, "btnp关闭");

  Tap(UIDefines::FamilyMainUI, "btnp志向介绍");
  EXPECT_TRUE(SeesTip("重心介绍"));
}

}  // namespace
}  // namespace qelmara

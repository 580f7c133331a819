#include "core/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "support/test_clans.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/screens/clan/succession/heir_select_ui.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/main/turn_cloud_ui.h"

namespace qelmara {
namespace {

// Named, and sure to live through the year.
RoleBasic& Member(Family& clan, std::string name, MemberSpec spec) {
  RoleBasic& role = AddClanMember(clan, spec);
  role.MainInfo().mutable_identity()->set_name(std::move(name));
  role.MainInfo().mutable_vitals()->set_life_span(90);
  return role;
}

void Kill(RoleBasic& role) { RoleManager::Instance().roleDeathComponent().KillRole(&role, 0, true, false); }

class SuccessionScreensTest : public ScreenTest {
 protected:
  SuccessionScreensTest() { Launch(); }

  TurnCloudUI& clouds() { return *UIManager::Instance().GetUI<TurnCloudUI>(); }
  MainUI& main() { return *UIManager::Instance().GetUI<MainUI>(); }
  // The leader dies while the year's clouds cover the map.
  void LeaderDiesAtTheYearsEnd(RoleBasic& leader) {
    GameTurnManager::Instance().NextTurn();
    ASSERT_TRUE(clouds().IsCloudCovering());
    Kill(leader);
    WaitUntil([this] { return !clouds().IsCloudCovering(); });
  }
  void ConfirmTheNotice() {
    WaitUntil([this] { return Sees("族长离世"); });
    TapText("确定");
    Step(2);
  }
  void PickNth(int nth) { Tap(Find(UIDefines::HeirSelectUI, "btnpClick", nth)); }
};

TEST_F(SuccessionScreensTest, ThePlayerNamesAnHeirAndTheYearGoesOn) {
  const PlayingWorld world(*this);
  Family& clan = world.clan();
  RoleBasic& leader = LeaderOf(clan);
  RoleBasic& child = Member(clan, "幼安", {.age = 9, .parent = &leader});
  RoleBasic& brother = Member(clan, "伯安", {.age = 50});
  const RoleBasic& cousin = Member(clan, "旁安", {.age = 70, .mainLine = false});

  LeaderDiesAtTheYearsEnd(leader);
  EXPECT_TRUE(main().IsPostCloudPopupSequenceRunning());
  ConfirmTheNotice();
  ASSERT_TRUE(IsShown<HeirSelectUI>());
  // The main line only, oldest first; a child may be chosen.
  EXPECT_TRUE(Sees(brother.fullName()));
  EXPECT_TRUE(Sees(child.fullName()));
  EXPECT_FALSE(Sees(cousin.fullName()));
  EXPECT_EQ(HeirSelectUI::BuildHeirQuery().excludedRoles.size(), RoleManager::Instance().GetRoleList().size() - 2);
  PickNth(1);

  EXPECT_FALSE(IsShown<HeirSelectUI>());
  EXPECT_EQ(clan.leaderId(), child.id());
  EXPECT_EQ(RoleManager::Instance().GetMyRole(), &child);
  EXPECT_FALSE(FamilySuccessionManager::IsPlayerSuccessionInProgress());
  WaitUntil([this] { return !main().IsPostCloudPopupSequenceRunning(); });
  EXPECT_TRUE(IsShown<MainUI>());
}

TEST_F(SuccessionScreensTest, WhenTheLastHeirDiesBeforeTheChoiceTheClanComesToItsEnd) {
  const PlayingWorld world(*this);
  Family& clan = world.clan();
  RoleBasic& heir = Member(clan, "仲安", {.age = 30});

  LeaderDiesAtTheYearsEnd(LeaderOf(clan));
  ConfirmTheNotice();
  ASSERT_TRUE(IsShown<HeirSelectUI>());
  Kill(heir);
  Step(2);

  // The empty picker gives way, and the succession settles the clan's end.
  EXPECT_FALSE(IsShown<HeirSelectUI>());
  ConfirmTheNotice();
  WaitUntil([this] { return Sees("游戏结束"); });
  EXPECT_TRUE(clan.IsDestroyed());
}

}  // namespace
}  // namespace qelmara

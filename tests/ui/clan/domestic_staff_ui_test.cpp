/*
 * Plays the household posts screen by tapping its slots and tabs, then checks both the text on
 * screen and the posts held by the clan's people. The fixture launches the game and makes the
 * player's clan with two members of unequal charioteering, so each test opens the screen on a clan
 * that already has candidates. Seats are filled through the role picker or directly through the
 * protocol, and emptied with the dismissal button.
 */
#include "config/tables/tb_family_level.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/roles/role_basic.h"
#include "support/test_clans.h"
#include "support/ui/screen_test.h"
#include "ui/screens/clan/household_posts/family_domestic_staff_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"

namespace qelmara {
namespace {

using Category = cfg::DomesticStaffCategory;

class DomesticStaffUITest : public ScreenTest {
 protected:
  void SetUp() override {
    Launch();
    clan_ = &MakePlayerClan();
    driver_ = &AddClanMember(*clan_, {.age = 30});
    // 18 against the other member's 4 leaves no tie, so the picker's first entry can only be this
    // one if it sorts by skill.
    driver_->BaseProperty().set_charioteering(18);
    AddClanMember(*clan_, {.age = 25}).BaseProperty().set_charioteering(4);
  }
  void TapSlot(int nth) { Tap(Find(UIDefines::FamilyDomesticStaffUI, "btnpClick", nth)); }

  Family* clan_ = nullptr;
  RoleBasic* driver_ = nullptr;
};

TEST_F(DomesticStaffUITest, AnEmptySeatIsFilledFromThePickerAndEmptiedAgain) {
  Open<FamilyDomesticStaffUI>({.category = Category::外院});
  TapSlot(0);
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  // The best driver comes first.
  Tap(Find(UIDefines::RoleSelectPerfectUI, "btnpClick", 0));
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  EXPECT_EQ(driver_->internalPostId(), DomesticStaffDefines::PostId_家仆);
  EXPECT_TRUE(Sees("+15"));

  Tap(Find(UIDefines::FamilyDomesticStaffUI, "btnp撤职", 0));
  // A role without a post has post id 0. The seat's own list is asked as well, so the role and the
  // post must agree that it is vacant.
  EXPECT_EQ(driver_->internalPostId(), 0);
  EXPECT_TRUE(DomesticStaffHelper::GetAliveAssignees(DomesticStaffDefines::PostId_家仆).empty());
}

TEST_F(DomesticStaffUITest, AClosedSeatNamesTheLevelThatOpensItAndTabsSwitchTheCourtyard) {
  Open<FamilyDomesticStaffUI>({.category = Category::外院});
  // The level's name is read from the table, so rewording the table does not break the check.
  EXPECT_TRUE(Sees(Table<cfg::TbFamilyLevel>().Get(2)->Name + "解锁"));
  TapSlot(1);
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  Tap(Find(UIDefines::FamilyDomesticStaffUI, "btnp能力介绍", 0));
  EXPECT_TRUE(Sees("考核能力：御"));
  TapText("确定");

  Tap(Find(UIDefines::FamilyDomesticStaffUI, "btnp管家"));
  EXPECT_TRUE(Sees("总揽家中庶务"));
  EXPECT_TRUE(Sees("大将 空缺"));
  Tap(Find(UIDefines::FamilyDomesticStaffUI, "btnp内院"));
  EXPECT_TRUE(Sees("持帖驻于别家府上"));  // where the other clan's envoy button sends the player
  Tap(Find(UIDefines::FamilyDomesticStaffUI, "btnp护院"));
  EXPECT_TRUE(Sees("部曲上限"));
}

// A steward refills in spring whatever the player empties, so a seat he empties to save its wage would be filled
// again with no word; the dismissal says so while one serves, and what keeps the wage off.
TEST_F(DomesticStaffUITest, EmptyingASeatSaysTheStewardRefillsItWhileOneServes) {
  using Defines = DomesticStaffDefines;
  // The ASSERT lines leave only this lambda, not the test that calls it, so after a failed one the
  // checks below still run.
  const auto seatAndEmpty = [this] {
    ASSERT_TRUE(DomesticStaffProtocol::Assign(Defines::PostId_家仆, driver_->id()));
    Open<FamilyDomesticStaffUI>({.category = Category::外院});
    Tap(Find(UIDefines::FamilyDomesticStaffUI, "btnp撤职", 0));
    ASSERT_EQ(driver_->internalPostId(), 0);
    Step();
  };
  seatAndEmpty();
  EXPECT_FALSE(Sees("开春")) << "nobody refills a seat without a steward";

  // The steward is seated only after the first round, which needs a household without one. That
  // round left driver_ with post 0, so the same person can be seated and dismissed again.
  ASSERT_TRUE(DomesticStaffProtocol::Assign(Defines::PostId_管家, AddClanMember(*clan_, {.age = 40}).id()));
  seatAndEmpty();
  EXPECT_TRUE(Sees("管家明年开春会补上此缺，空位锁不住"));
  EXPECT_TRUE(Sees("任命后在岗位上点「锁定」"));
  EXPECT_FALSE(Sees("付俸")) << "a clansman draws no wage";
}

}  // namespace
}  // namespace qelmara

/*
 * Checks the one duty a role can hold and what depends on it: the lock on the seat, the text shown
 * for it and the question asked before a move. The fixture names three kinds of duty in the table
 * and uses the leader of the player clan as the role under test. Tests set a duty, which replaces
 * the one before, and read it back through the role and the helpers, so the order of the calls
 * matters. The last test turns to the household goods that a role's traits ask for.
 */
#include <gmock/gmock.h>

#include <utility>

#include "config/tables/tb_role_duty.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/roles/duties/duty_lock_helper.h"
#include "gameplay/roles/duties/duty_lock_ui_helper.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using testing::ElementsAre;
using testing::Pair;

class DutyTest : public testing::Test {
 protected:
  DutyTest() {
    SetRows<cfg::TbRoleDuty>({{.Id = 1, .Name = "管事"}, {.Id = 2, .Name = "职司"}, {.Id = 3, .Name = "研究员"}});
  }

  // Which of the holder's lock and unlock buttons a seat's box shows.
  static std::pair<bool, bool> ShownButtons(const RoleBasic* holder) {
    // Refresh is satisfied by these two methods, so a local struct can record what it shows. Both
    // flags start as false, so a button that Refresh leaves alone counts as hidden.
    struct Button {
      bool active = false;
      void SetActive(bool value) { active = value; }
      void SetInteractable(bool) {}
    } lock, unlock;
    DutyLockUiHelper::Refresh(&lock, &unlock, holder);
    return {lock.active, unlock.active};
  }

  Family& clan = MakePlayerClan();
  RoleBasic& role = LeaderOf(clan);
  NotifyRecorder notify;
};

TEST_F(DutyTest, OneDutyAtATimeClearedOnlyByItsOwnKind) {
  EXPECT_TRUE(clan.HasIdleAssignableLeader());
  role.SetFamilyOffice(cfg::FamilyOfficeType::礼伯);
  EXPECT_EQ(role.familyOffice(), cfg::FamilyOfficeType::礼伯);
  // Seats count from 0, so -1 stands for no seat.
  EXPECT_EQ(role.researcherSlotIndex(), -1);
  EXPECT_FALSE(clan.HasIdleAssignableLeader());

  role.SetResearcherDuty(0);
  // The office already ended when the researcher seat was taken. This call finds no duty of its
  // own kind and must leave seat 0 alone.
  role.ClearFamilyOffice();
  EXPECT_EQ(role.familyOffice(), std::nullopt);
  EXPECT_EQ(role.researcherSlotIndex(), 0);

  role.ClearResearcherDuty();
  EXPECT_FALSE(role.hasDuty());
  EXPECT_TRUE(clan.HasIdleAssignableLeader());
}

TEST_F(DutyTest, ThePlayersLockGoesWithTheSeat) {
  role.SetResearcherDuty(0);
  EXPECT_EQ(ShownButtons(&role), std::pair(true, false));
  EXPECT_TRUE(DutyLockUiHelper::TryLock(&role));
  EXPECT_EQ(notify.lastTip(), "已锁定职位，自动安排将不再调换");
  EXPECT_EQ(ShownButtons(&role), std::pair(false, true));

  // The kind of duty stays the same, but seat 1 is another seat, so the lock set on seat 0 does
  // not carry over.
  role.SetResearcherDuty(1);
  EXPECT_FALSE(DutyLockHelper::IsLocked(&role));
}

TEST_F(DutyTest, TheButlerIsAlwaysLockedAndRestNever) {
  role.SetInternalPost(DomesticStaffDefines::PostId_管家);
  EXPECT_FALSE(DutyLockUiHelper::TryUnlock(&role));
  // Nobody called TryLock here; holding the butler's post is enough to count as locked.
  EXPECT_TRUE(DutyLockHelper::IsLocked(&role));

  role.SetHomeRestDuty();
  EXPECT_FALSE(DutyLockUiHelper::TryLock(&role));
  EXPECT_FALSE(DutyLockUiHelper::TryLock(nullptr));
  EXPECT_EQ(ShownButtons(&role), std::pair(false, false));
  // Just the refused unlock speaks. Both refused locks, at rest and with no holder, add no tip.
  EXPECT_THAT(notify.tips, ElementsAre("管家默认锁定，不可解锁"));
}

TEST_F(DutyTest, TextsFallBackWhenANameIsMissing) {
  EXPECT_EQ(RoleDutyHelper::GetDisplayText(&role), "浪荡游子");
  // No building was made for unit 404, so the text falls back to the name of the duty in the
  // table.
  role.SetManagedBuildingUnitId(404);
  EXPECT_EQ(RoleDutyHelper::GetDisplayText(&role), "管事");
  role.SetFamilyOffice(cfg::FamilyOfficeType::乐正);
  EXPECT_EQ(RoleDutyHelper::GetDisplayText(&role), "职司・乐正");
  // The cast gives a value without a name, and the text then shows the number itself.
  role.SetFamilyOffice(static_cast<cfg::FamilyOfficeType>(9));
  EXPECT_EQ(RoleDutyHelper::GetDisplayText(&role), "职司・9");
}

TEST_F(DutyTest, AsksBeforeMovingSomeoneOutOfAnotherSeat) {
  EXPECT_FALSE(RoleDutyHelper::NeedsReplaceConfirmForResearcher(&role, 1));
  role.SetResearcherDuty(0);
  // Staying in the same seat is no move and needs no question; neither does a role without a duty,
  // as above.
  EXPECT_FALSE(RoleDutyHelper::NeedsReplaceConfirmForResearcher(&role, 0));
  EXPECT_TRUE(RoleDutyHelper::NeedsReplaceConfirmForResearcher(&role, 1));
  EXPECT_TRUE(RoleDutyHelper::NeedsReplaceConfirmForOffice(&role, cfg::FamilyOfficeType::礼伯));
  // The seat index 1 reads as the second seat, because the text counts from 1.
  EXPECT_EQ(RoleDutyHelper::BuildAssignResearcherConfirmContent(role, 1),
            role.fullName() + " 当前担任「研究员」。就任「研究员（第2席）」后将卸任原研究员席位。是否确认调任？");
}

TEST_F(DutyTest, HouseholdDemandIgnoresTemperamentAndACommonersAirs) {
  SetRows<cfg::TbTrait>({
      {.Id = 1, .TraitType = cfg::TraitType::家用特质, .HouseholdItems = {{500, 2}, {501, 0}}},
      {.Id = 2, .TraitType = cfg::TraitType::教育特质, .HouseholdItems = {{502, 1}, {500, 3}}},
      {.Id = 3, .TraitType = cfg::TraitType::正面特质, .HouseholdItems = {{503, 9}}},
  });
  for (const int traitId : {1, 2, 3}) role.AddTrait(traitId);
  // Item 500 adds up over two traits, 2 + 3 = 5. Item 501 is dropped because its count is 0, and
  // 503 because a trait of the third type is not counted.
  EXPECT_THAT(role.GetHouseholdDemandRaw(), ElementsAre(Pair(500, 5), Pair(502, 1)));

  role.AddTrait(GlobalDefines::特质_布衣出身);
  // With the commoner trait the education trait no longer counts, which leaves the 2 of item 500
  // from trait 1.
  EXPECT_THAT(role.GetHouseholdDemandRaw(), ElementsAre(Pair(500, 2)));
  role.SetAge(15);
  EXPECT_TRUE(role.GetHouseholdDemandRaw().empty());
}

}  // namespace
}  // namespace qelmara

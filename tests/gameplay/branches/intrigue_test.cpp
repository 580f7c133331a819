/*
 * Checks how the yearly intrigue pass marks key roles of the branches and how a mark goes away
 * again. The fixture fills the flag and assign tables, KeyRole puts a person into a branch, and
 * Pass::Run draws from the assign rows how many to mark. Results are read back from the flag on
 * the role and from the red dot. A test that wants another draw replaces the assign rows before
 * the Run it means to steer.
 */
#include "config/tables/tb_outer_faction_intrigue_assign.h"
#include "config/tables/tb_outer_faction_intrigue_event.h"
#include "config/tables/tb_role_flag.h"
#include "core/global_defines.h"
#include "gameplay/branches/branch_fixture.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/rebellion/outer_faction_intrigue_pass.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using Intrigue = OuterFactionIntrigueHelper;
using Pass = OuterFactionIntriguePass;
constexpr int kFlag = GlobalDefines::角色Flag_勾心斗角;

class IntrigueTest : public BranchFixture {
 protected:
  IntrigueTest() {
    SetRows<cfg::TbRoleFlag>({{.Id = kFlag, .Name = "勾心斗角", .DurationTurns = 5}});
    // With a single row the draw can give nothing but 5, more than the one or two key roles a test
    // creates.
    SetRows<cfg::TbOuterFactionIntrigueAssign>({{.Count = 5, .Weight = 1}});
  }
  RoleBasic& KeyRole(int branch) {
    RoleBasic& person = Join(branch, {.age = 40});
    // The stored key role lists are rebuilt here so that they hold the new member before a pass
    // runs.
    FamilyFactionMemberHelper::RefreshAllKeyRoleIds(&clan);
    return person;
  }
};

TEST_F(IntrigueTest, EveryKeyRoleOfTheBranchesIsMarkedWhenTheDrawExceedsThemButNeverTheMainHouse) {
  RoleBasic& outer = KeyRole(kOuter);
  RoleBasic& servant = KeyRole(kOther);
  FamilyFactionHelper::TryMarkAsServantFaction(kOther);
  Pass::Run();
  EXPECT_TRUE(Intrigue::HasIntrigueFlag(&outer));
  EXPECT_TRUE(Intrigue::HasIntrigueFlag(&servant));
  EXPECT_FALSE(Intrigue::HasIntrigueFlag(&leader));
  EXPECT_TRUE(Intrigue::AnyIntrigueRedDot());
}

TEST_F(IntrigueTest, ADrawOfNoneStillExpiresLastYearsMarks) {
  RoleBasic& outer = KeyRole(kOuter);
  Pass::Run();
  ASSERT_TRUE(Intrigue::HasIntrigueFlag(&outer));
  // The only row with weight has Count 0, so this draw marks nobody. No turn passes between the
  // two runs, so the flag's five turns have not run out: the second run itself clears the old
  // mark.
  SetRows<cfg::TbOuterFactionIntrigueAssign>({{.Count = 0, .Weight = 1}, {.Count = 3, .Weight = 0}});
  Pass::Run();
  EXPECT_FALSE(Intrigue::HasIntrigueFlag(&outer));
  EXPECT_FALSE(Intrigue::AnyIntrigueRedDot());
}

TEST_F(IntrigueTest, ATapTakesTheMarkAwayEvenWhenNoEventCanStart) {
  RoleBasic& outer = KeyRole(kOuter);
  SetRows<cfg::TbOuterFactionIntrigueEvent>({{.Id = 1,
                                              .GraphId = 99999,
                                              .MaxFavor = 100,
                                              .Weight = 1,
                                              .CastMode = cfg::OuterFactionIntrigueCastMode::RolePlusFriend,
                                              .Enabled = true}});
  Pass::Run();
  // The tap has to clear the mark whether or not the drawn event gets going, or the same role
  // could be tapped again and again.
  OuterFactionIntrigueTrigger::OnInteractionCompleted(&outer);
  EXPECT_FALSE(Intrigue::HasIntrigueFlag(&outer));
}

TEST_F(IntrigueTest, TheWeightedDrawSkipsRowsWithoutWeight) {
  RoleBasic& outer = KeyRole(kOuter);
  // Weights of -1 and 0 leave no row to draw, so nobody is marked although the counts are 2 and 3.
  SetRows<cfg::TbOuterFactionIntrigueAssign>({{.Count = 2, .Weight = -1}, {.Count = 3, .Weight = 0}});
  Pass::Run();
  EXPECT_FALSE(Intrigue::HasIntrigueFlag(&outer));
}

}  // namespace
}  // namespace qelmara

/*
 * Checks how an outer branch breaks away from the clan: which land it takes, where its mansion
 * goes, who leads it, and when it may rise or be driven out. Each test starts on a fresh map from
 * test_map::SetUp and gives the clan cells first, because a secession needs land to carve.
 * Secession is called directly for the land rules, while the rebellion pass is used for the
 * refusals and the turn start. Refusals are read from the returned failure, from the last tip or
 * from the log.
 */
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/loyalty/family_faction_loyalty_helper.h"
#include "gameplay/branches/rebellion/outer_faction_rebellion_pass.h"
#include "gameplay/branches/rebellion/outer_faction_secession_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/role_manager.h"
#include "support/recorders/log_capture.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/worlds/test_map.h"

namespace qelmara {
namespace {

using Secession = OuterFactionSecessionHelper;

class SecessionTest : public testing::Test {
 protected:
  void Give(std::initializer_list<Cell> cells) {
    for (const Cell cell : cells) clan.AddPos(cell);
  }
  void GiveRow(int y, int fromX, int toX) {
    for (int x = fromX; x <= toX; ++x) clan.AddPos({x, y});
  }
  // Where a branch that leaves now founds its clan.
  struct Found {
    bool ok = false;
    std::vector<Cell> plot;
    Cell mansion;
  };
  // Adds a new branch of three and lets it leave at once. If the secession fails or the new clan
  // cannot be found, the result is empty with ok false, so a test should look at ok before it
  // trusts the mansion cell.
  Found Secede() {
    const Secession::Outcome left = Secession::Secede(AddBranch(clan, "赵", {30, 50, 50}));
    const Family* rebels = FamilyManager::Instance().GetFamily(left.newFamilyId);
    if (left.failure || rebels == nullptr) return {};
    return {true, rebels->posList(), rebels->centerPos()};
  }
  static int SurfaceBuildAt(Cell cell) {
    const BuildBasic* build = BuildManager::Instance().GetSurfaceBuild(cell);
    // 0 stands for a cell without a surface building, so a comparison with a real building id
    // simply fails there.
    return build == nullptr ? 0 : build->buildId();
  }

  // The initializer sets up the map anew for every test, before its body runs.
  Family& clan = test_map::SetUp();
};

TEST_F(SecessionTest, TheLargestConnectedPlotWinsAndTheMansionCellIsNeverCarved) {
  // These two cells touch only at a corner, which is not enough to make a plot.
  Give({{4, 3}, {3, 4}});
  EXPECT_FALSE(Secession::CanCarveSecessionPlot());

  GiveRow(1, 0, 4);
  // The row of five and these two cells form one connected group of seven. The plot expected below
  // has six cells, so a branch need not take the whole group.
  Give({{0, 2}, {1, 2}});
  EXPECT_TRUE(Secession::CanCarveSecessionPlot());
  const Found seven = Secede();
  EXPECT_EQ(seven.plot.size(), 6u);
  EXPECT_EQ(std::ranges::count(seven.plot, test_map::kHome), 0);
}

TEST_F(SecessionTest, WaterIsBridgedForTheMansionButTheSeaNeverIs) {
  // Four connected cells would be enough elsewhere, but the column at x = 7 offers no place for a
  // mansion.
  for (int y = 0; y < 4; ++y) Give({{7, y}});
  EXPECT_FALSE(Secession::CanCarveSecessionPlot());
  // The column at x = 5 does not touch the one at x = 7, so the plot and its mansion must lie
  // wholly in this one.
  for (int y = 0; y < 4; ++y) Give({{5, y}});
  const Found river = Secede();
  ASSERT_TRUE(river.ok);
  EXPECT_EQ(river.mansion.x, 5);
  EXPECT_EQ(SurfaceBuildAt(river.mansion), test_map::kMansion);
}

TEST_F(SecessionTest, AFieldIsPulledDownWhenEveryCellIsBuilt) {
  GiveRow(1, 0, 2);
  // Every cell of the plot is occupied: farms at x = 0 and 1, a field at x = 2. The mansion
  // replaces the field, and the farms stay.
  for (int x = 0; x <= 2; ++x) test_map::Put(x == 2 ? test_map::kField : test_map::kFarm, {x, 1});
  const Found built = Secede();
  ASSERT_TRUE(built.ok);
  EXPECT_EQ(built.mansion, (Cell{2, 1}));
  EXPECT_EQ(SurfaceBuildAt(built.mansion), test_map::kMansion);
  EXPECT_EQ(SurfaceBuildAt({1, 1}), test_map::kFarm);
}

TEST_F(SecessionTest, TheBranchLeavesWithItsLandUnderItsEldest) {
  GiveRow(1, 0, 4);
  const int branch = AddBranch(clan, "赵", {30, 50, 50});
  // The members are collected before the secession, since afterwards the clan has no record of the
  // branch to ask.
  const RoleList members = FamilyFactionMemberHelper::GetAliveMembers(branch, &clan);
  ASSERT_EQ(members.size(), 3u);

  const Secession::Outcome left = Secession::Secede(branch);
  ASSERT_FALSE(left.failure) << *left.failure;
  const FamilyId newId = left.newFamilyId;
  Family* rebels = FamilyManager::Instance().GetFamily(newId);
  ASSERT_NE(rebels, nullptr);
  EXPECT_TRUE(rebels->IsNpcEstate());
  EXPECT_EQ(rebels->name(), "赵");
  EXPECT_EQ(rebels->posList().size(), 5u);
  // The branch's id lives on as the new clan's main genealogy.
  EXPECT_EQ(rebels->officialGenealogyId(), branch);
  // Two members are 50, so the lower id decides which of them leads.
  EXPECT_EQ(rebels->leaderId(), std::min(members[1]->id(), members[2]->id()));
  for (const RoleBasic* member : members) EXPECT_EQ(member->familyId(), newId);
  // The carved cells leave the old clan for good, while its home cell stays with it.
  EXPECT_FALSE(clan.ExistPos({0, 1}));
  EXPECT_TRUE(clan.ExistPos(test_map::kHome));
  EXPECT_EQ(FamilyFactionHelper::GetFactionEntry(&clan, branch), nullptr);
  const BuildBasic* mansion = BuildManager::Instance().GetSurfaceBuild(rebels->centerPos());
  ASSERT_NE(mansion, nullptr);
  EXPECT_EQ(mansion->buildId(), test_map::kMansion);

  EXPECT_EQ(Secession::Secede(clan.officialGenealogyId()).failure, "factionId 须为外家势力");
  // The record went with the branch, so a second secession fails because the branch is not found.
  EXPECT_EQ(Secession::Secede(branch).failure, "找不到外家势力 " + std::to_string(branch));
}

TEST_F(SecessionTest, DrivingOutNeedsLandAndAnOuterBranchWithPeople) {
  const int outer = AddBranch(clan, "赵", {40});
  const int servants = AddBranch(clan, "孙", {30}, true);
  NotifyRecorder screen;
  // The branch itself qualifies, so the lack of land is what stops this attempt.
  EXPECT_FALSE(OuterFactionRebellionPass::TryActivateRebellion(outer));
  EXPECT_EQ(screen.lastTip(), "领地不足，无法逐出");

  // Land comes first here, so that none of the refusals below can be put down to the missing plot.
  GiveRow(1, 0, 4);
  const struct {
    int branch;
    const char* reason;
  } refusals[] = {{clan.officialGenealogyId(), "本家不可逐出"}, {9999, "势力不存在"}, {servants, "仅外家可触发叛乱"}};
  for (const auto& refusal : refusals) {
    EXPECT_FALSE(OuterFactionRebellionPass::TryActivateRebellion(refusal.branch));
    EXPECT_EQ(screen.lastTip(), refusal.reason);
  }
  // Allowed, but without its event the rising cannot begin.
  EXPECT_FALSE(OuterFactionRebellionPass::TryActivateRebellion(outer));
  EXPECT_EQ(screen.lastTip(), "激活叛乱失败");
}

TEST_F(SecessionTest, OnlyAnOuterBranchWithoutLoyaltyRisesAtTheTurnStart) {
  GiveRow(1, 0, 4);
  const int outer = AddBranch(clan, "赵", {40});
  const int main = clan.officialGenealogyId();
  // The main house is passed in to be left out of the result.
  EXPECT_THAT(OuterFactionRebellionPass::CollectOuterFactionIds(clan, main), testing::ElementsAre(outer));
  // Without its event each rising that begins is a line in the log.
  const std::string risen = "[OuterFactionRebellion] 激活失败 factionId=" + std::to_string(outer);
  const LogCapture log;
  OuterFactionRebellionPass::Run();
  // A branch starts with some loyalty, so the first run must leave it alone. This has to be
  // checked before the loyalty is set to 0, because the same log capture serves both runs.
  EXPECT_FALSE(log.Has(risen));
  FamilyFactionLoyaltyHelper::TrySetLoyalty(outer, 0, &clan);
  OuterFactionRebellionPass::Run();
  EXPECT_TRUE(log.Has(risen));
}

}  // namespace
}  // namespace qelmara

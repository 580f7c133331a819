/*
 * Covers raising buildings one level at a time or many at once, and pulling them down. Single
 * upgrades are checked for their price, their refusals and the redraw on the map. The one-click
 * plans are first quoted by BuildOneClickMaxPlan and then carried out by a partial run, which
 * spends the copper at hand, or a full run, which may add yuanbao.
 */
#include "config/tables/tb_building_industry_node_single.h"
#include "gameplay/buildings/build_utils.h"
#include "gameplay/buildings/upgrades/process_protocol.h"
#include "gameplay/map/map_drawer.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

using namespace economy;
using testing::ElementsAre;
using UpgradeTest = EstateFixture;
using Kind = BuildProtocol::OneClickMaxKind;

TEST_F(UpgradeTest, ARefusedUpgradeSaysWhyAndCostsNothing) {
  // Less than the cheapest step needed here, so the mill, which passes the other checks, is
  // refused for its price.
  items.AddItem(1, 150);
  const auto node = BuildProtocol::UpgradeIndustryNode;
  const auto raw = BuildProtocol::UpgradeResourceBuild;
  // UpgradeProcess returns a result, unlike the other two, so a lambda without captures wraps it
  // to fit the same function pointer and checks the result on the way.
  const auto workshop = [](BuildUnitId id) { EXPECT_FALSE(ProcessProtocol::UpgradeProcess(id)); };
  const struct {
    void (*upgrade)(BuildUnitId);
    BuildUnitId unitId;
    const char* tip;
  } cases[] = {
      {node, Own(kPaddy), "产业节点不存在"},
      {node, Own(kFarm, {.built = false}), "节点尚未建成"},
      {node, Own(kFarm, {.level = 5}), "已达最高等级"},
      {raw, Own(kFarm), "建筑不存在"},
      {raw, Own(kPaddy, {.built = false}), "建筑尚未建成"},
      {raw, Own(kPaddy, {.level = 10}), "已达最高等级"},
      {workshop, Own(kMill, {.level = 3}), "已达最高等级"},
      {workshop, Own(kMill), "铜币不足"},
  };
  for (const auto& refused : cases) {
    const int level = LevelOf(refused.unitId);
    refused.upgrade(refused.unitId);
    EXPECT_EQ(screen.lastTip(), refused.tip);
    EXPECT_EQ(LevelOf(refused.unitId), level);
  }

  // With the table emptied, a farm that could otherwise rise has no price to look up. The refusal
  // must come before any copper is taken.
  SetRows<cfg::TbBuildingIndustryNodeSingle>({});
  node(Own(kFarm));
  EXPECT_EQ(screen.lastTip(), "升级配置不存在");
  EXPECT_EQ(items.copper(), 150);
}

TEST_F(UpgradeTest, AnUpgradePaysTheNextLevelsPriceAndRaisesTheRefund) {
  const BuildUnitId paddy = Own(kPaddy, {.level = 2});
  EXPECT_FALSE(buildings.AnyResourceRedDot());
  items.AddItem(1, 310);
  EXPECT_TRUE(buildings.AnyResourceRedDot());

  BuildProtocol::UpgradeResourceBuild(paddy);
  EXPECT_EQ(LevelOf(paddy), 3);
  EXPECT_EQ(items.copper(), 10);
  // Half of what was spent comes back: 300 to build, 200 for level 2 and 300 for level 3 make 800,
  // so 400.
  EXPECT_EQ(BuildUtils::CalcDemolishResidualCopper(buildings.GetBuild(paddy)), (300 + 200 + 300) / 2);
  EXPECT_EQ(BuildUtils::CalcDemolishResidualCopper(&AddBuilding(nullptr, kFarm, {.level = 3, .built = false})), 500);
}

// Records the level each cell's building was last drawn at.
class LevelCanvas : public IMapCanvas {
 public:
  void SetBuildTile(BuildLayer, Cell cell, int, int level, bool) override { drawn.emplace_back(cell, level); }
  void ClearTileAt(BuildLayer, Cell) override {}
  void ClearBuildTiles() override {}
  void DrawBorder(FamilyId, std::span<const Cell>, Color) override {}
  void ClearBorder(FamilyId) override {}

  std::vector<std::pair<Cell, int>> drawn;
};

// A level may bring a new picture, so the map draws it at once, whichever way the level was bought.
TEST_F(UpgradeTest, AnUpgradeRedrawsItsBuildingAtTheNewLevel) {
  LevelCanvas canvas;
  MapDrawer::SetCanvas(&canvas);
  const BuildUnitId paddy = Own(kPaddy, {.level = 4});
  const std::vector farms{Own(kFarm, {.level = 3})};
  items.AddItem(1, 5000);
  // Forgets anything drawn while the estate was set up, so that what remains comes from the
  // upgrades.
  canvas.drawn.clear();

  BuildProtocol::UpgradeResourceBuild(paddy);
  EXPECT_TRUE(BuildProtocol::TryExecuteOneClickPartial(Kind::Industry, farms));
  // The canvas is a local object, so the drawer must let go of it before the test returns.
  MapDrawer::SetCanvas(nullptr);
  using Drawn = std::pair<Cell, int>;
  // The list must match exactly: one drawing for each building, the farm's at the level it ended
  // on, however many levels it rose.
  EXPECT_THAT(canvas.drawn, testing::ElementsAre(Drawn{buildings.GetBuild(paddy)->pos(), 5},
                                                 Drawn{buildings.GetBuild(farms[0])->pos(), LevelOf(farms[0])}));
}

TEST_F(UpgradeTest, DemolitionAnnouncesTheRemovalFirst) {
  std::vector<std::string> heard;
  const auto removed = Subscribe<BuildRemovedEvent>([&](const auto&) { heard.push_back("removed"); });
  const auto demolished = Subscribe<ProcessBuildEvent>([&](const auto&) { heard.push_back("demolished"); });
  const BuildUnitId mill = Own(kMill);

  // A mill is not a resource building, so this call must leave it standing.
  BuildProtocol::DemolishResourceBuild(player.familyId(), mill);
  EXPECT_TRUE(player.ExistBuild(mill));
  BuildProtocol::DemolishProcessBuild(player.familyId(), mill);
  EXPECT_FALSE(player.ExistBuild(mill));
  EXPECT_EQ(buildings.GetBuild(mill), nullptr);
  EXPECT_THAT(heard, ElementsAre("removed", "demolished"));
}

TEST_F(UpgradeTest, ThePartialPlanRaisesTheLowestFirst) {
  const std::vector ids{Own(kFarm, {.level = 3}), Own(kFarm), Own(kFarm, {.level = 5}), Own(kFarm, {.built = false})};
  // Without copper the plan still quotes the cheapest next step, 200 for the level 1 farm, but
  // carrying it out fails.
  EXPECT_EQ(BuildProtocol::BuildOneClickMaxPlan(Kind::Industry, ids).partialCopperCost, 200);
  EXPECT_FALSE(BuildProtocol::TryExecuteOneClickPartial(Kind::Industry, ids));

  items.AddItem(1, 1000);
  // The level 1 farm rises first, for 200 and 300. Both farms then stand at 3 and the earlier in
  // the list goes on to 4 for 400. The last 100 buys nothing.
  EXPECT_EQ(BuildProtocol::BuildOneClickMaxPlan(Kind::Industry, ids).partialCopperCost, 200 + 300 + 400);
  EXPECT_TRUE(BuildProtocol::TryExecuteOneClickPartial(Kind::Industry, ids));
  EXPECT_EQ(LevelOf(ids[0]), 4);
  EXPECT_EQ(LevelOf(ids[1]), 3);
  EXPECT_EQ(items.copper(), 100);
  // The two left are the farms at 4 and 3; the one at its cap and the unbuilt one are not counted.
  EXPECT_EQ(screen.lastTip(), "升级了2座建筑，剩余2座未满级");
}

TEST_F(UpgradeTest, TheFullPlanMakesUpTheShortfallInYuanbao) {
  const std::vector ids{Own(kPaddy)};  // 5400 copper to the cap
  items.AddItem(1, 1000);
  items.AddItem(2, 2);
  // The 1000 copper leaves 4400 to be covered, which takes three yuanbao. The clan has two, so the
  // full run is refused and the copper stays untouched.
  EXPECT_EQ(BuildProtocol::BuildOneClickMaxPlan(Kind::Resource, ids).fullYuanbaoCost, 3);
  EXPECT_FALSE(BuildProtocol::TryExecuteOneClickFull(Kind::Resource, ids));
  EXPECT_EQ(items.copper(), 1000);

  items.AddItem(2, 1);
  // Brings the copper to -300. The debt is neither paid off nor deepened: the three yuanbao carry
  // the whole 5400, and the copper is still -300 afterwards.
  items.ForceRemoveCopper(1300);
  EXPECT_TRUE(BuildProtocol::TryExecuteOneClickFull(Kind::Resource, ids));
  EXPECT_EQ(LevelOf(ids[0]), 10);
  EXPECT_EQ(items.copper(), -300);
  EXPECT_EQ(items.GetCount(2), 0);
  EXPECT_FALSE(BuildProtocol::AnyOneClickMaxTarget(ids));
}

TEST_F(UpgradeTest, TheFullPlanStopsAtTheLastLevelPaidFor) {
  // Reaching level 4 now costs 50 of item 2, which the clan does not have. The run pays 200 and
  // 300 copper, stops at level 3 and leaves 4500.
  AddRows<cfg::TbBuildingIndustryNodeSingle>({{.Id = kFarm + 4, .LvUpNeedConsume = {2, 50}}});
  const std::vector ids{Own(kFarm)};
  items.AddItem(1, 5000);
  EXPECT_TRUE(BuildProtocol::TryExecuteOneClickFull(Kind::Industry, ids));
  EXPECT_EQ(LevelOf(ids[0]), 3);
  EXPECT_EQ(items.copper(), 4500);
  // With the next step out of reach, a second run has nothing to buy and reports failure.
  EXPECT_FALSE(BuildProtocol::TryExecuteOneClickFull(Kind::Industry, ids));
}

}  // namespace
}  // namespace qelmara

/*
 * Gives map commands for the player and building actions for rival clans on a small test map, then
 * reads the effect back from the clans, the building manager, the treasury and the last tip shown.
 * The fixture sets up the world for each test. Within a test the steps build on one another:
 * cells, copper and table rows left by one step decide what the next may do, so their order
 * matters.
 */
#include "gameplay/map/map_protocol.h"

#include <limits>

#include "base/diagnostics/errors.h"

#include "config/tables/tb_family_influence.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_family_office_bonus.h"
#include "config/tables/tb_science_tree.h"
#include "core/event_manager.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/items/ledger/year_ledger_steward.h"
#include "gameplay/map/location_list_query.h"
#include "gameplay/map/map_manager.h"
#include "gameplay/rival_clans/development/npc_clan_build_actions.h"
#include "messages/save/main.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"
#include "support/worlds/test_map.h"

namespace qelmara {
namespace {

using namespace test_map;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MapProtocolTest : public testing::Test {
 protected:
  bool Build(int templateId, Cell cell) { return MapProtocol::AddBuild(clan.familyId(), cell, templateId, false); }
  // Replaces the influence table with a single row whose last column is the plot limit. The tests
  // use 0 to lift the limit.
  void SetPlotLimit(int limit) { SetRows<cfg::TbFamilyInfluence>({{1, "布衣", 1, 0, limit}}); }

  // Members are initialised in the order declared, so the world is set up before the recorder is
  // made.
  Family& clan = test_map::SetUp();
  BuildManager& builds = BuildManager::Instance();
  NotifyRecorder notify;
};

TEST_F(MapProtocolTest, PlacingIsRefusedWithTheFirstReasonThatApplies) {
  for (const Cell cell : {kPlot, kRiver}) clan.AddPos(cell);
  // The clan owns kPlot and kRiver, so the refusals there are not about ownership. The bridge
  // shows that the reasons have an order: on kHome it is told of the building in the way, on kPlot
  // that it needs water.
  const std::tuple<int, Cell, const char*> cases[] = {
      {42, kPlot, "不存在该建筑，无法放置"},
      {kField, {1, 1}, "该地块不属于你的家族，请先购买土地"},
      {kField, kHome, "该地块已有建筑，无法重叠放置"},
      {kField, kRiver, "该地块地形不平整，无法放置建筑"},
      {kBridge, kHome, "该水面已有建筑或浮桥，无法重复放置"},
      {kBridge, kSea, "海面不可建造浮桥"},
      {kBridge, kPlot, "仅可在水面上建造浮桥"},
      {kBridge, {5, 1}, "浮桥只能建在己方已购水面上，请先购买该地块"},
  };
  for (const auto& [templateId, cell, tip] : cases) {
    EXPECT_FALSE(Build(templateId, cell));
    EXPECT_EQ(notify.lastTip(), tip);
  }
  EXPECT_EQ(Copper(), 1000);

  SetCopper(99);
  EXPECT_FALSE(Build(kField, kPlot));
  EXPECT_FALSE(builds.ExistBuild(kPlot));
}

// The same refusal as the building screen's, since a command must not build what the screen would not.
TEST_F(MapProtocolTest, ABuildingThatResearchStillLocksIsRefusedAndCostsNothingUnlessOneIsStored) {
  clan.AddPos(kPlot);
  SetRows<cfg::TbScienceTree>({{.Id = 7, .Nane = "水田", .EffectType = cfg::ResearchEffectType::建筑}});
  EXPECT_FALSE(Build(kField, kPlot));
  EXPECT_EQ(notify.lastTip(), "研究科技「水田」后解锁");
  EXPECT_EQ(Copper(), 1000);
  EXPECT_FALSE(builds.ExistBuild(kPlot));

  Put(kField, kPlot, 1);
  // One field in store is enough to lift the lock, since placing it starts no new building. The
  // copper stays at 1000 because the stored copy is used.
  ASSERT_TRUE(MapProtocol::StoreBuildByPlayerEdit(kPlot));
  EXPECT_FALSE(MapProtocol::NewBuildLockRefusal(kField));
  EXPECT_TRUE(Build(kField, kPlot));
  EXPECT_EQ(Copper(), 1000);
}

TEST_F(MapProtocolTest, ABuildingBegunAtTheCapOfPrestigeIsToldWithoutAGain) {
  // With prestige filled to the cap, the 5 points a farm otherwise brings cannot be added, so the
  // tip leaves out the clause about the gain.
  FamilyManager::Instance().ModifyPlayerInfluence(clan.GetInfluenceCap());
  clan.AddPos(kPlot);
  ASSERT_TRUE(Build(kFarm, kPlot));
  EXPECT_EQ(notify.lastTip(), "<color=#3FA572>农庄</color>开始修建了");
  EXPECT_EQ(clan.influence(), clan.GetInfluenceCap());
}

TEST_F(MapProtocolTest, ANewNodeIsPaidNamedAndOwnedAndDoesNotBlockItself) {
  clan.AddPos(kPlot);
  ASSERT_TRUE(Build(kFarm, kPlot));
  EXPECT_EQ(notify.lastTip(), "<color=#3FA572>农庄</color>开始修建了，获得 5 点家族威望");
  // The farm takes 400 of the starting 1000, and its prestige comes when building begins, not when
  // it is finished.
  EXPECT_EQ(Copper(), 600);
  EXPECT_EQ(clan.influence(), 5);

  const BuildIndustryNode& node = *builds.GetIndustryNodeBuild(kPlot);
  EXPECT_TRUE(clan.ExistBuild(node.unitId()));
  EXPECT_THAT(builds.industryNodePrefixNameComponent().usePrefixNames(), ElementsAre(node.prefixName()));
  // The last argument names a unit for the check to ignore. Here it is the node itself, which
  // already stands on kPlot and would otherwise be in its own way.
  EXPECT_TRUE(MapManager::Instance().CheckPosCanPlaceBuild(kFarm, kPlot, 0, node.unitId()));
  EXPECT_FALSE(MapProtocol::StoreBuildByPlayerEdit(kPlot));
  EXPECT_EQ(notify.lastTip(), "建筑尚未修建完成，无法贮存");

  // Demolishing gives back half of the 400 paid, taking 600 to 800, and the node's prefix name
  // leaves the list of names in use.
  EXPECT_TRUE(MapProtocol::DeleteBuildByPlayerEdit(kPlot));
  EXPECT_THAT(notify.lastTip(), HasSubstr("拆除返还 200"));
  EXPECT_EQ(Copper(), 800);
  EXPECT_THAT(builds.industryNodePrefixNameComponent().usePrefixNames(), IsEmpty());
}

// A rival's own building goes through the same placement as the player's, but unpaid and untold.
TEST_F(MapProtocolTest, ARivalsNewNodeIsNamedAndOwnedLikeThePlayersButFreeAndSilent) {
  Family& rival = MakeRivalClan({.cells = {{1, 4}, {1, 1}}});
  ActionTarget target{.Behavior = cfg::FamilyBehavior::新建产业节点, .Pos = {1, 1}, .BuildTemplateId = kFarm};
  ASSERT_TRUE(NpcClanBuildActions::Execute(&rival, target));

  const BuildIndustryNode& node = *builds.GetIndustryNodeBuild(Cell{1, 1});
  EXPECT_EQ(node.familyId(), rival.familyId());
  EXPECT_TRUE(rival.ExistBuild(node.unitId()));
  EXPECT_FALSE(clan.ExistBuild(node.unitId()));
  EXPECT_THAT(builds.industryNodePrefixNameComponent().usePrefixNames(), ElementsAre(node.prefixName()));
  EXPECT_FALSE(node.IsConstructionComplete());
  EXPECT_EQ(Copper(), 1000);
  EXPECT_THAT(notify.tips, IsEmpty());
}

TEST_F(MapProtocolTest, TheBestStoredCopyComesBackFinishedAndFree) {
  clan.AddPos(kPlot);
  // Level 4 is stored first so that the best copy is not also the latest: taking the last one
  // stored would give level 2.
  for (const int level : {4, 2}) {
    Put(kFarm, kPlot, level);
    ASSERT_TRUE(MapProtocol::StoreBuildByPlayerEdit(kPlot));
  }
  ASSERT_TRUE(Build(kFarm, kPlot));
  EXPECT_EQ(notify.lastTip(), "<color=#3FA572>农庄</color>修建完成");
  EXPECT_EQ(builds.GetBuild(kPlot)->level(), 4);
  EXPECT_EQ(Copper(), 1000);
  EXPECT_EQ(clan.influence(), 0);

  EXPECT_FALSE(MapProtocol::StoreBuildByPlayerEdit(kHome));
  EXPECT_EQ(notify.lastTip(), "该建筑无法贮存");
}

TEST_F(MapProtocolTest, ABridgeCarriesABuildingAndTakesItAlong) {
  clan.AddPos(kRiver);
  ASSERT_TRUE(Build(kBridge, kRiver));
  ASSERT_TRUE(Build(kField, kRiver));
  std::vector<int> removed;
  const auto log = Subscribe<BuildRemovedEvent>([&](const auto& event) { removed.push_back(event.buildId); });

  std::int64_t refund = 0;
  EXPECT_TRUE(MapProtocol::DeleteBuild(builds.GetBridgeBuild(kRiver)->unitId(), false, &refund));
  // The field goes before the bridge that carries it, so it is not left standing on open water.
  // The refund of 80 covers the two together.
  EXPECT_THAT(removed, ElementsAre(kField, kBridge));
  EXPECT_EQ(refund, 80);
  EXPECT_EQ(clan.buildList().size(), 1);
}

TEST_F(MapProtocolTest, LandCostsItsRingsPriceUpToThePlotLimit) {
  MakeRivalClan({.cells = {{2, 4}}});
  // An empty string means the purchase went through, so the lines below that expect one also
  // change the estate and the copper.
  const auto refusal = [&](Cell cell) { return MapProtocol::BuyPos(clan.familyId(), cell) ? "" : notify.lastTip(); };
  SetPlotLimit(2);
  EXPECT_EQ(refusal({7, 0}), "超出购地范围");
  EXPECT_EQ(refusal(kSea), "海面不可购买");
  EXPECT_EQ(refusal({2, 4}), "该地块已有归属，无法购买");
  EXPECT_EQ(refusal(kPlot), "");
  // Home and kPlot already fill the limit of 2, yet the tip speaks of ownership, so that is
  // checked before the limit.
  EXPECT_EQ(refusal(kPlot), "该地块已属于本族");
  EXPECT_EQ(refusal({6, 4}), "当前威望已达地块上限，请提升世家等级或威望");
  SetPlotLimit(0);
  EXPECT_EQ(refusal({6, 4}), "");
  // kPlot and {6, 4} cost 30 together. At the nearest land's price of 10 apiece they would have
  // cost 20.
  EXPECT_EQ(Copper(), 970);
}

// A clan with nowhere to put a building, or no cell it may buy, is told why and what would help.
TEST_F(MapProtocolTest, NoRoomAndNoLandForSaleAreToldWithTheWayOut) {
  const auto noRoom = [] { return MapProtocol::NoRoomReason(kField).value_or(""); };
  const auto noLand = [] { return MapProtocol::NoLandForSaleReason().value_or(""); };
  SetPlotLimit(0);
  // The cells for sale may lie out of sight, so the line counts them and gives the price.
  EXPECT_EQ(noRoom(), "领地内已无可放置此建筑的空地，请先在「更多」里点「买地」购买土地（四周有6块地可购，每块10铜币）")
      << "the mansion fills its cell";
  EXPECT_EQ(noLand(), "");
  // The ledger's count of idle land agrees with the builder: a river is owned but is not free land.
  YearLedgerSnapshot losing;
  losing.servantSalaryCopper = 120;
  const auto idleLand = [&] { return YearLedgerSteward::Line(losing, 5000); };
  // With the river the estate is two touching cells, which have 8 cells around them where one has
  // 6. Their prices now differ, so the line quotes the lowest with 起.
  clan.AddPos(kRiver);
  EXPECT_EQ(noRoom(),
            "领地内已无可放置此建筑的空地，请先在「更多」里点「买地」购买土地（四周有8块地可购，每块10铜币起）")
      << "a field does not stand in the river";
  EXPECT_THAT(idleLand(), testing::Not(testing::HasSubstr("块地还空着")));
  clan.AddPos(kPlot);
  EXPECT_EQ(noRoom(), "");
  EXPECT_THAT(idleLand(), testing::HasSubstr("1块地还空着"));
  Put(kField, kPlot);
  // Home, river and kPlot make three cells, so this limit is exactly reached.
  SetPlotLimit(3);
  EXPECT_EQ(noLand(), MapProtocol::PlotLimitTip);
  // The way out depends on the clan: at the top level neither level nor prestige raises the limit.
  EXPECT_EQ(MapProtocol::PlotLimitLine(), "地块已达上限（3/3）：提升门第、威望，或委任舆御，可增上限");
  // A table with one level puts the clan at the top, which removes level and prestige from the
  // advice. Clearing the office table below removes the last way out.
  SetRows<cfg::TbFamilyLevel>({{.Id = 1, .Name = "布衣"}});
  EXPECT_EQ(MapProtocol::PlotLimitLine(), "地块已达上限（3/3）：委任舆御，可增上限");
  SetRows<cfg::TbFamilyOfficeBonus>({});
  EXPECT_EQ(MapProtocol::PlotLimitLine(), "地块已达上限（3/3），已无从再增");
  EXPECT_EQ(noRoom(), "领地内已无可放置此建筑的空地，地块也已达上限：可贮存或拆除旧建筑，腾出空地");

  SetPlotLimit(0);
  // The limit is lifted, so what stands in the way now is the rival holding the cells around the
  // estate.
  MakeRivalClan({.cells = clan.GetNeighbors()});
  EXPECT_EQ(noLand(), "领地四周已无可购之地");
  EXPECT_EQ(MapProtocol::LandForSaleLine(), "");
  EXPECT_EQ(noRoom(), "领地内已无可放置此建筑的空地，四周亦无可购之地：可贮存或拆除旧建筑，腾出空地");
}

TEST_F(MapProtocolTest, BuildingsChangeHandsWithTheirCellButACentreNeverDoes) {
  Family& rival = MakeRivalClan({.cells = {{2, 4}, kPlot}});
  // The reference is kept across the transfer, so the checks show this same building changing
  // owner and not a new one put in its place.
  const BuildBasic& field = Put(kField, kPlot);
  EXPECT_FALSE(MapManager::Instance().CanEnterEditorAt(kPlot));
  EXPECT_FALSE(MapProtocol::TransferPosToMyFamily(rival.familyId(), {2, 4}));

  EXPECT_TRUE(MapProtocol::TransferPosToMyFamily(rival.familyId(), kPlot));
  EXPECT_EQ(field.familyId(), clan.familyId());
  EXPECT_FALSE(rival.ExistBuild(field.unitId()));
  EXPECT_TRUE(MapManager::Instance().CanEnterEditorAt(kPlot));
}

// A rival that buys an ownerless cell takes what stands on it as the player would, the bridge with its load.
TEST_F(MapProtocolTest, ARivalBuyingACellTakesTheBridgeAndWhatItCarries) {
  Family& rival = MakeRivalClan({.cells = {{6, 4}}});
  const BuildBasic& bridge = Put(kBridge, kRiver);
  const BuildBasic& field = Put(kField, kRiver);
  // Owner 0 means no clan. The check secures the premise of the test, which is a purchase of open
  // land.
  ASSERT_EQ(bridge.familyId(), 0);
  ActionTarget target{.Behavior = cfg::FamilyBehavior::购无主邻格, .Pos = kRiver};
  ASSERT_TRUE(NpcClanBuildActions::Execute(&rival, target));

  for (const BuildBasic* build : {&bridge, &field}) {
    EXPECT_EQ(build->familyId(), rival.familyId()) << build->buildId();
    EXPECT_TRUE(rival.ExistBuild(build->unitId())) << build->buildId();
  }
}

// A cell far off the map overflows the neighbour arithmetic of the clans' yearly building.
TEST_F(MapProtocolTest, ABuildingOffTheMapFailsTheLoad) {
  Put(kField, kPlot);
  msg::GameMainData data;
  builds.Save(data);
  // The untouched save has to load first, so that the later throw can be put down to the changed
  // x.
  builds.Load(data);
  msg::BuildInfo& field = *data.mutable_build_module()->mutable_build_list()->rbegin();
  field.mutable_pos()->set_x(std::numeric_limits<int>::min());
  EXPECT_THROW(builds.Load(data), InvalidDataError);
}

TEST_F(MapProtocolTest, ACellsOwnerIsTheFirstStandingClanThatHoldsIt) {
  Family& rival = MakeRivalClan({.cells = {{1, 1}}});
  auto& families = FamilyManager::Instance();
  EXPECT_EQ(families.IsPosHasOwner({1, 1}), rival.familyId());
  EXPECT_EQ(families.IsPosHasOwner(kPlot), std::nullopt);

  rival.AddPos(kPlot);
  clan.AddPos(kPlot);
  EXPECT_EQ(families.IsPosHasOwner(kPlot), clan.familyId()) << "the player's clan was registered first";
  clan.RemovePos(kPlot);
  EXPECT_EQ(families.IsPosHasOwner(kPlot), rival.familyId());

  // A destroyed clan is passed over although its cells were not taken from it here, and the answer
  // is nullopt, as for open land.
  rival.MarkDestroyed();
  EXPECT_EQ(families.IsPosHasOwner(kPlot), std::nullopt);
  EXPECT_EQ(families.IsPosHasOwner({1, 1}), std::nullopt);
}

TEST_F(MapProtocolTest, LocationsNameMansionsFinishedNodesAndTheFrontier) {
  using enum LocationQueryMode;
  const Family& rival = MakeRivalClan({.cells = {{1, 4}, {2, 4}}});
  // The second rival is there to be left out: its cell appears in none of the results.
  MakeRivalClan({.cells = {{0, 0}}});
  Put(kFarm, {2, 4});
  clan.AddPos(kPlot);
  // This farm is just begun, while the rival's was put down finished. The player's industry list
  // is therefore empty, though kPlot still counts as land bordering the rival.
  ASSERT_TRUE(Build(kFarm, kPlot));

  const auto find = [&](LocationQueryMode mode) {
    return LocationListQuery::Find({mode, 0, rival.familyId(), rival.leaderId()});
  };
  for (const auto mode : {随机Npc世家族宅位置, 指定Npc世家族宅位置, 指定Npc所在世家族宅位置})
    EXPECT_THAT(find(mode), ElementsAre(Cell{1, 4}));
  for (const auto mode : {随机Npc世家产业位置, 指定Npc世家产业位置}) EXPECT_THAT(find(mode), ElementsAre(Cell{2, 4}));
  EXPECT_THAT(find(玩家族宅位置), ElementsAre(kHome));
  EXPECT_THAT(find(随机玩家产业位置), IsEmpty());
  EXPECT_THAT(find(与指定世家接壤的玩家地点), ElementsAre(kPlot));
}

}  // namespace
}  // namespace qelmara

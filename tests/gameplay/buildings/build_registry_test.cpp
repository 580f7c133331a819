/*
 * Exercises the registry of buildings: placing, removing, moving, constructing, storing, saving,
 * loading and querying them. Most tests place a few buildings through the fixture's Own and
 * AddBuilding, then read them back through Found or the lookups of the building manager. Unit ids
 * are handed out from 1 in order of creation, and the expected lists name them as bare numbers, so
 * a building added in the middle of a test shifts every id after it.
 */
#include <limits>

#include "base/diagnostics/errors.h"
#include "config/tables/tb_building_industry_node_prefix.h"
#include "gameplay/buildings/build_list_query.h"
#include "gameplay/buildings/build_utils.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/names/industry_node_name_generator.h"
#include "messages/save/main.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

using namespace economy;
using testing::ElementsAre;
using BuildRegistryTest = EstateFixture;

// Ids come back in the order the query yields them, so an ElementsAre on the result checks the
// order as well as the members.
std::vector<BuildUnitId> Found(const BuildListQueryParam& param = {}) {
  std::vector<BuildUnitId> ids;
  for (const BuildBasic* build : BuildListQuery::Find(param)) ids.push_back(build->unitId());
  return ids;
}

// A freed place is not reused, so that a saved and reloaded world lists its buildings in the same order.
TEST_F(BuildRegistryTest, NewcomersGoLastEvenAfterRemovals) {
  for (int i = 0; i < 4; ++i) Own(kPaddy);
  // The first four paddies hold ids 1 to 4. Taking out 1 and 3 leaves 2 and 4, and the three
  // newcomers get 5, 6 and 7 rather than the freed ids.
  buildings.buildInfoComponent().RemoveBuildInfo(1);
  buildings.buildInfoComponent().RemoveBuildInfo(3);
  for (int i = 0; i < 3; ++i) Own(kPaddy);
  EXPECT_THAT(Found(), ElementsAre(2, 4, 5, 6, 7));
}

TEST_F(BuildRegistryTest, ABuildingHidesTheBridgeUnderItAndMovesAlone) {
  const Cell river{3, 4};
  const Cell bank{4, 4};
  const BuildBasic& bridge = AddBuilding(nullptr, kBridge, {.cell = river});
  const BuildUnitId paddy = Own(kPaddy, {.cell = river});
  EXPECT_EQ(buildings.GetBuild(river)->unitId(), paddy);
  EXPECT_TRUE(buildings.ExistBuildBelongToPlayer(river));

  // Once the paddy has left, the plain lookup at the river falls back to the bridge, while the
  // resource and surface lookups find nothing there. The last argument is the new flip state, read
  // back through flipX below.
  buildings.buildInfoComponent().ChangeBuildPos(river, bank, true);
  EXPECT_EQ(buildings.GetBuild(river), &bridge);
  EXPECT_EQ(buildings.GetResourceBuild(river), nullptr);
  EXPECT_FALSE(buildings.ExistSurfaceBuild(river));
  EXPECT_EQ(buildings.GetBuild(bank)->pos(), bank);
  EXPECT_TRUE(buildings.GetBuild(paddy)->flipX());
}

TEST_F(BuildRegistryTest, ConstructionAdvancesEachYearForEveryOwner) {
  const BuildBasic& farm = AddBuilding(nullptr, kFarm, {.built = false});
  buildings.GameTurnStart();
  EXPECT_EQ(farm.GetAvatarBuildID(), 4001000);
  buildings.GameTurnStart();
  EXPECT_EQ(farm.GetAvatarBuildID(), kFarm);
  // The farm is finished after two turn starts, and a third no longer adds to its count of
  // building rounds.
  buildings.GameTurnStart();
  EXPECT_EQ(farm.hasBuildRound(), 2);
}

TEST_F(BuildRegistryTest, MissingRowsAndUnknownIdsAreHarmless) {
  // No row exists for this template id. Such a building counts as complete even though it is
  // placed unbuilt, and its highest level is 1.
  const BuildBasic& stray = AddBuilding(nullptr, 42000, {.built = false});
  EXPECT_TRUE(stray.IsConstructionComplete());
  EXPECT_EQ(stray.maxLevel(), 1);
  buildings.buildInfoComponent().AddBuildLv(99);
  EXPECT_EQ(LevelOf(99), 0);
}

// A damaged slot can hold a level at the integer limit; its level id must not wrap round onto another row's.
TEST_F(BuildRegistryTest, ALevelAtTheIntegerLimitNamesNoLevelRow) {
  constexpr int kMax = std::numeric_limits<int>::max();
  const BuildBasic& farm = AddBuilding(nullptr, kFarm, {.level = kMax});
  // The level id stops at the integer limit instead of being added up past it. No level row has
  // that id, so the farm's market list below is empty.
  EXPECT_EQ(farm.buildLvId(), kMax);
  EXPECT_EQ(BuildUtils::GetBuildingLvId(kFarm, kMax), kMax);
  EXPECT_EQ(buildings.GetIndustryNodeBuildList().front()->GetEffectiveMarketListCount(), 0);
}

TEST_F(BuildRegistryTest, StoredCopiesComeOutHighestFirst) {
  // The level 0 copy is not kept, so four calls store three copies. The two copies of level 3 stay
  // separate and are consumed one at a time.
  for (const int level : {3, 5, 3, 0}) buildings.AddStoredBuild(kPaddy, level);
  EXPECT_EQ(buildings.GetStoredBuildCount(kPaddy), 3);
  for (const int level : {5, 3, 3}) EXPECT_EQ(buildings.TryConsumeHighestStoredBuild(kPaddy), level);
  EXPECT_EQ(buildings.TryConsumeHighestStoredBuild(kPaddy), std::nullopt);
}

TEST_F(BuildRegistryTest, ALoadReplacesEverythingAndRefusesARepeatedIdOrOneBeyondTheCounter) {
  OwnFarm().EnsureComponent().set_prefix_name("永丰");
  BuildProtocol::AddIndustryNodePrefixName("永丰");
  Own(kPaddy, {.level = 4});
  buildings.AddStoredBuild(kMill, 2);
  buildings.SetUncollectedSaleCopper(70);
  msg::GameMainData saved;
  buildings.Save(saved);

  // Each kind of state is changed after the save, so the comparison below holds only if the load
  // drops what was added and brings back what was cleared.
  Own(kSchool);
  buildings.AddStoredBuild(kPaddy, 1);
  buildings.ClearUncollectedSaleCopper();
  BuildProtocol::AddIndustryNodePrefixName("广济");
  buildings.Load(saved);
  msg::GameMainData again;
  buildings.Save(again);
  EXPECT_EQ(again.SerializeAsString(), saved.SerializeAsString());
  EXPECT_EQ(buildings.GetIndustryNodeBuild(1)->fullName(), "永丰农庄");
  EXPECT_EQ(buildings.UncollectedSaleCopperCount(), 70);
  // The farm took id 1 and the paddy 2. The school's id 3 is given back by the load, because the
  // counter is restored with the rest.
  EXPECT_EQ(buildings.GetNextID(), 3);

  // Copied before the next line spoils the original, so that each message carries just one bad
  // entry.
  msg::GameMainData beyond = saved;
  saved.mutable_build_module()->add_build_list()->set_unit_id(1);
  EXPECT_THROW(buildings.Load(saved), InvalidDataError);
  // The saved counter stands at 3, the id the next new building will get, so a stored building may
  // only have a lower one.
  beyond.mutable_build_module()->add_build_list()->set_unit_id(3);
  EXPECT_THROW(buildings.Load(beyond), InvalidDataError);
}

TEST_F(BuildRegistryTest, TheQueryFiltersByOwnerTypeAndState) {
  using enum BuildOwnershipFilter;
  Family& rival = MakeRivalClan();
  Own(kPaddy);
  AddBuilding(&rival, kFarm, {.built = false});
  AddBuilding(nullptr, kMarket);
  EXPECT_THAT(Found({.ownership = 玩家建筑}), ElementsAre(1));
  EXPECT_THAT(Found({.ownership = 任意NPC家族建筑}), ElementsAre(2));
  EXPECT_THAT(Found({.ownership = 指定NPC家族建筑, .specificNpcFamilyId = rival.familyId()}), ElementsAre(2));
  // The player's own family id matches nothing under the filter for a given NPC family, although
  // the player does own building 1.
  EXPECT_THAT(Found({.ownership = 指定NPC家族建筑, .specificNpcFamilyId = player.familyId()}), ElementsAre());
  EXPECT_THAT(Found({.ownership = 无主建筑}), ElementsAre(3));
  EXPECT_THAT(Found({.buildType = cfg::BuildType::产业节点}), ElementsAre(2));
  // Filters add up: buildings 1 and 3 are finished, and excluding 1 leaves 3.
  EXPECT_THAT(Found({.isBuilt = true, .excludedBuildUnitIds = {1}}), ElementsAre(3));
  EXPECT_THAT(Found({.forceEmpty = true}), ElementsAre());
}

TEST_F(BuildRegistryTest, APrefixIsNotDrawnWhileInUse) {
  SetRows<cfg::TbBuildingIndustryNodePrefix>({{"永丰"}, {"广济"}});
  BuildProtocol::AddIndustryNodePrefixName("永丰");
  // With one of the two prefixes in use only the other can be drawn, which makes the result
  // certain. Drawing does not reserve the name; the caller registers it, as the next line does.
  EXPECT_EQ(IndustryNodeNameGenerator::GenerateUniqueNodeName(), "广济");
  BuildProtocol::AddIndustryNodePrefixName("广济");
  // With every row in use the generator falls back to a name that is not in the table.
  EXPECT_EQ(IndustryNodeNameGenerator::GenerateUniqueNodeName(), "侠云");
  BuildProtocol::RemoveIndustryNodePrefixName("永丰");
  EXPECT_EQ(IndustryNodeNameGenerator::GenerateUniqueNodeName(), "永丰");
}

}  // namespace
}  // namespace qelmara

#include "gameplay/families/family_manager.h"

#include <gmock/gmock.h>

#include <limits>

#include "base/diagnostics/errors.h"

#include "config/tables/tb_family_tradition.h"
#include "config/tables/tb_land_tile.h"
#include "core/event_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/queries/family_clan_land_gate.h"
#include "gameplay/families/queries/family_list_query.h"
#include "gameplay/families/queries/family_relation_query.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "messages/family.h"
#include "messages/save/main.h"
#include "support/recorders/log_capture.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"
#include "support/worlds/test_map.h"

namespace qelmara {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

FamilyManager& Families() { return FamilyManager::Instance(); }

std::vector<FamilyId> IdsOf(const std::vector<Family*>& families) {
  std::vector<FamilyId> ids;
  for (const Family* family : families) ids.push_back(family->familyId());
  return ids;
}

msg::FamilyInfo& AddRecord(msg::GameMainData& data, FamilyId id, FamilyKind kind) {
  msg::FamilyInfo& info = *data.mutable_family_module()->add_families();
  info.set_id(id);
  FamilyCore(info).SetKind(kind);
  return info;
}

TEST(FamilyManagerTest, BrokenRecordsAreRepairedAndSavedInTheirOrder) {
  GameRng::InitNew(1);
  SetRows<cfg::TbFamilyTradition>({{.Id = 4, .Name = "耕读"}});
  msg::GameMainData data;
  data.mutable_family_module()->set_player_family_id(1);
  data.mutable_family_module()->set_influence(12);
  AddRecord(data, 7, FamilyKind::Unspecified).mutable_landed()->mutable_estate();
  AddRecord(data, 1, FamilyKind::Player).mutable_landed()->mutable_npc();
  AddRecord(data, 3, FamilyKind::Wild).mutable_landed()->mutable_estate();
  AddRecord(data, 2, FamilyKind::NpcEstate);

  const LogCapture log;
  Families().Load(data);
  EXPECT_EQ(log.errors.size(), 2u);
  EXPECT_THAT(IdsOf(Families().GetFamilies()), ElementsAre(7, 1, 3, 2));
  EXPECT_THAT(IdsOf(Families().GetNpcFamilies()), ElementsAre(7, 2));
  for (const FamilyId id : {7, 1, 2}) {
    const Family& family = *Families().GetFamily(id);
    EXPECT_TRUE(family.HasEstate());
    EXPECT_EQ(family.level(), 1);
    EXPECT_EQ(family.traditionStr(), "耕读");
    EXPECT_EQ(family.Proto().landed().has_npc(), id != 1);
  }
  EXPECT_GE(Families().GetFamily(7)->harmony(), 70);
  EXPECT_FALSE(Families().GetFamily(3)->Proto().has_landed());
  EXPECT_EQ(Families().GetNextId(), 8);

  msg::GameMainData first;
  msg::GameMainData second;
  Families().Save(first);
  Families().Load(first);
  Families().Save(second);
  EXPECT_EQ(first.SerializeAsString(), second.SerializeAsString());
  EXPECT_THAT(IdsOf(Families().GetFamilies()), ElementsAre(7, 1, 3, 2));
  EXPECT_EQ(Families().myFamily()->influence(), 12);
}

TEST(FamilyManagerTest, LandOffTheMapFailsTheLoad) {
  test_map::SetUp();
  msg::GameMainData data;
  Families().Save(data);
  Families().Load(data);
  msg::EstateAssets& estate = *data.mutable_family_module()->mutable_families(0)->mutable_landed()->mutable_estate();
  ASSERT_EQ(estate.owned_positions_size(), 1);
  msg::GameMainData farCentre = data;
  estate.mutable_owned_positions(0)->set_x(std::numeric_limits<int>::max());
  EXPECT_THROW(Families().Load(data), InvalidDataError);
  farCentre.mutable_family_module()
      ->mutable_families(0)
      ->mutable_landed()
      ->mutable_estate()
      ->mutable_center_pos()
      ->set_y(std::numeric_limits<int>::min());
  EXPECT_THROW(Families().Load(farCentre), InvalidDataError);
}

// A damaged slot can hold any influence; the next change must bring it back in range and report it, not overflow.
TEST(FamilyManagerTest, InfluenceLoadedAtTheIntegerLimitComesBackInRange) {
  msg::GameMainData data;
  data.mutable_family_module()->set_player_family_id(1);
  data.mutable_family_module()->set_influence(std::numeric_limits<int>::min());
  AddRecord(data, 1, FamilyKind::Player).mutable_landed()->mutable_estate();
  Families().Load(data);
  std::vector<int> deltas;
  const Subscription watch =
      Subscribe<FamilyPlayerInfluenceChangedEvent>([&](const auto& event) { deltas.push_back(event.delta); });
  Families().myFamily()->ModifyInfluence(1);
  EXPECT_EQ(Families().myFamily()->influence(), 0);
  EXPECT_THAT(deltas, ElementsAre(std::numeric_limits<int>::max()));
}

TEST(FamilyManagerTest, AReplacedFamilyKeepsItsPlaceAndLeavesTheGenealogyIndex) {
  AddWildFamily(5, "赵", 50);
  AddWildFamily(2, "钱");
  AddWildFamily(5, "孙", 51);
  EXPECT_THAT(IdsOf(Families().GetFamilies()), ElementsAre(5, 2));
  EXPECT_THAT(Families().GetFamiliesByOfficialGenealogy(50), IsEmpty());
  EXPECT_THAT(Families().GetFamiliesByOfficialGenealogy(0), IsEmpty());
  EXPECT_THAT(IdsOf(Families().GetFamiliesByOfficialGenealogy(51)), ElementsAre(5));

  Families().UnregisterFamily(5);
  EXPECT_THAT(Families().GetFamiliesByOfficialGenealogy(51), IsEmpty());
  EXPECT_EQ(Families().GetNextId(), 6) << "ids are never used again";
}

TEST(FamilyManagerTest, QueriesFilterInRegistryOrder) {
  MakePlayerClan();
  MakeRivalClan({.level = 3});
  MakeRivalClan({.level = 6}).MarkDestroyed();
  MakeRivalClan({.level = 5});
  EXPECT_THAT(IdsOf(FamilyListQuery::Find({})), ElementsAre(1, 2, 4));
  EXPECT_THAT(IdsOf(FamilyListQuery::Find({.levelGreaterThan = 3})), ElementsAre(4));
  EXPECT_THAT(IdsOf(FamilyListQuery::Find({.isPlayer = false, .excludedFamilyIds = {4}})), ElementsAre(2));
}

TEST(FamilyTest, MembersAreListedOnceAndPurgedOnlyWhenTheyBelongElsewhere) {
  Family& clan = MakePlayerClan();
  const RoleId child = AddClanMember(clan, {.age = 5}).id();
  RoleBasic& dead = AddClanMember(clan, {.age = 4});
  dead.SetDeath();
  clan.AddRole(child);
  clan.AddRole(MakeRivalClan().leaderId());

  EXPECT_THAT(clan.aliveRoleList(), ElementsAre(clan.leaderId(), child));
  EXPECT_THAT(clan.childList(), ElementsAre(child));
  EXPECT_EQ(clan.PurgeStaleMembers(), 1);
  EXPECT_THAT(clan.Proto().member_ids(), ElementsAre(clan.leaderId(), child, dead.id()));
}

TEST(FamilyEstateTest, BuyableCellsAreUnownedAndWithinThePricedRings) {
  SetRows<cfg::TbLandTile>({{.Round = 1}, {.Round = 2}});
  Family& clan = MakePlayerClan({.cells = {{10, 10}, {11, 10}}});
  MakeRivalClan({.cells = {{9, 10}}});

  const std::vector<Cell> cells = clan.GetNeighbors();
  EXPECT_EQ(cells.size(), 4u);
  for (const Cell cell : cells) {
    EXPECT_EQ(HexMetrics::GetDistance(clan.centerPos(), cell), 1);
    EXPECT_FALSE(Families().IsPosHasOwner(cell));
  }

  clan.RemovePos({10, 10});
  EXPECT_FALSE(clan.ExistPos({10, 10}));
  ASSERT_EQ(clan.Estate()->Assets().owned_positions_size(), 1);
  EXPECT_EQ(clan.Estate()->Assets().owned_positions(0).x(), 11);
}

TEST(FamilyProximityTest, NeighboursSeeOrTouchEachOtherAndComeNearestFirst) {
  MakePlayerClan({.cells = {{10, 10}}});
  MakeRivalClan({.cells = {{14, 10}}});
  MakeRivalClan({.cells = {{18, 10}}});            // hidden behind clan 2
  MakeRivalClan({.cells = {{6, 10}}});             // as far away as clan 2
  MakeRivalClan({.cells = {{22, 10}, {10, 11}}});  // hidden, but with a cell next door
  MakeRivalClan({.cells = {{10, 8}}});
  MakeRivalClan({.cells = {{0, 0}}});  // not on the map

  const auto both = RelatedFamilyKind::几何相邻 | RelatedFamilyKind::土地相邻;
  EXPECT_THAT(FamilyRelationQuery::Find(1, RelatedFamilyKind::几何相邻), ElementsAre(6, 2, 4));
  EXPECT_THAT(FamilyRelationQuery::Find(1, RelatedFamilyKind::土地相邻), ElementsAre(5));
  EXPECT_THAT(FamilyRelationQuery::Find(1, both), ElementsAre(6, 2, 4, 5));
  EXPECT_THAT(Families().GetNearbyFamilies(7), IsEmpty());
  EXPECT_THAT(Families().GetNearbyFamilies(1), Not(Contains(1)));

  const NotifyRecorder screen;
  EXPECT_TRUE(FamilyClanLandGate::TryRequireLandNearby(5));
  EXPECT_FALSE(FamilyClanLandGate::TryRequireLandNearby(2));
  EXPECT_THAT(screen.tips, ElementsAre("与本族领地未接壤，无法与该世族交互"));
}

// The lines between centres are drawn once and kept; each rebuild reads them against who holds the land now.
TEST(FamilyProximityTest, ASightLineClosesAndOpensAsLandOnItChangesHands) {
  MakePlayerClan({.cells = {{10, 10}}});
  MakeRivalClan({.cells = {{14, 10}}});
  Family& third = MakeRivalClan({.cells = {{10, 14}}});
  EXPECT_THAT(Families().GetGeometricNearbyFamilies(1), ElementsAre(2, 3));

  third.AddPos({12, 10});
  Families().RebuildFamilyProximityGraph();
  EXPECT_THAT(Families().GetGeometricNearbyFamilies(1), ElementsAre(3));
  EXPECT_THAT(Families().GetGeometricNearbyFamilies(2), ElementsAre(3));

  third.RemovePos({12, 10});
  Families().RebuildFamilyProximityGraph();
  EXPECT_THAT(Families().GetGeometricNearbyFamilies(1), ElementsAre(2, 3));
}

}  // namespace
}  // namespace qelmara

#include "gameplay/families/family_manager.h"

#include <gmock/gmock.h>

#include <limits>

#include "base/diagnostics/errors.h"
#include "base/ranges.h"

#include "config/tables/tb_family_spawn_point.h"
#include "config/tables/tb_family_tradition.h"
#include "config/tables/tb_land_tile.h"
#include "core/event_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/queries/family_clan_land_gate.h"
#include "gameplay/families/queries/family_list_query.h"
#include "gameplay/families/queries/family_name_query.h"
#include "gameplay/families/queries/family_relation_query.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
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

// The living are walked in the order they joined, which is not the order they were registered in: a bride from
// another clan was registered before the children born here, and whoever comes back joins last.
TEST(FamilyTest, TheLivingAreWalkedInJoinOrderThroughDeathsMovesAndALoad) {
  Family& clan = MakePlayerClan();
  Family& rival = MakeRivalClan();
  const RoleId leader = clan.leaderId();
  RoleBasic& bride = AddClanMember(rival, {.isMale = false});
  RoleBasic& first = AddClanMember(clan, {.age = 3});
  RoleBasic& second = AddClanMember(clan, {.age = 2});
  RoleBasic& third = AddClanMember(clan, {.age = 1});
  bride.SetFamily(clan.familyId());
  EXPECT_THAT(clan.aliveRoleList(), ElementsAre(leader, first.id(), second.id(), third.id(), bride.id()));

  first.SetDeath();
  second.SetFamily(rival.familyId());
  EXPECT_THAT(clan.aliveRoleList(), ElementsAre(leader, third.id(), bride.id()));
  EXPECT_THAT(rival.aliveRoleList(), ElementsAre(rival.leaderId(), second.id()));
  second.SetFamily(clan.familyId());
  EXPECT_THAT(clan.aliveRoleList(), ElementsAre(leader, third.id(), bride.id(), second.id()));
  EXPECT_THAT(rival.aliveRoleList(), ElementsAre(rival.leaderId()));

  // Listed without belonging here: a walk that skips only the dead still meets him, until the purge.
  clan.AddRole(rival.leaderId());
  EXPECT_THAT(clan.livingRoleList(), ElementsAre(leader, third.id(), bride.id(), second.id(), rival.leaderId()));
  EXPECT_THAT(clan.aliveRoleList(), ElementsAre(leader, third.id(), bride.id(), second.id()));
  EXPECT_EQ(clan.PurgeStaleMembers(), 1);
  EXPECT_THAT(clan.livingRoleList(), ElementsAre(leader, third.id(), bride.id(), second.id()));

  RoleProtocol::RemoveRole(third.id());
  EXPECT_THAT(clan.aliveRoleList(), ElementsAre(leader, bride.id(), second.id()));

  // The index is not saved: a load lists the living from the saved members, who keep their dead.
  msg::GameMainData saved;
  Families().Save(saved);
  bride.SetDeath();
  Families().Load(saved);
  Family& loaded = *Families().GetFamily(clan.familyId());
  EXPECT_THAT(loaded.livingRoleList(), ElementsAre(leader, second.id()));
  EXPECT_THAT(loaded.Proto().member_ids(), ElementsAre(leader, first.id(), bride.id(), second.id()));
  msg::GameMainData again;
  Families().Save(again);
  EXPECT_EQ(again.SerializeAsString(), saved.SerializeAsString());
}

// A yearly clearing reaches the dead only once after they die, and everyone after a load.
TEST(FamilyTest, AClearingReachesTheNewlyDeadOnceAndEveryoneAfterALoad) {
  Family& clan = MakePlayerClan();
  const RoleId leader = clan.leaderId();
  RoleBasic& old = AddClanMember(clan);
  RoleBasic& young = AddClanMember(clan, {.age = 5});
  old.SetDeath();
  EXPECT_THAT(clan.TakeLivingAndNewlyDeadRoleList(), ElementsAre(leader, old.id(), young.id()));
  EXPECT_THAT(clan.TakeLivingAndNewlyDeadRoleList(), ElementsAre(leader, young.id()));

  young.SetDeath();
  EXPECT_THAT(clan.aliveRoleList(), ElementsAre(leader)) << "another walk meets the death first";
  EXPECT_THAT(clan.TakeLivingAndNewlyDeadRoleList(), ElementsAre(leader, young.id()));
  EXPECT_THAT(clan.TakeLivingAndNewlyDeadRoleList(), ElementsAre(leader));

  msg::GameMainData saved;
  Families().Save(saved);
  Families().Load(saved);
  EXPECT_THAT(Families().GetFamily(clan.familyId())->TakeLivingAndNewlyDeadRoleList(),
              ElementsAre(leader, old.id(), young.id()));
}

// Whoever is born, dies, marries in or out, is removed or purged, and across loads, the index of the living is the
// member list without its dead, in the member list's order, and the alive list is that list of those still here; a
// purge leaves nobody who belongs elsewhere, the dead among them too.
TEST(FamilyTest, TheLivingIndexIsTheMemberListWithoutItsDeadWhateverHappens) {
  const FamilyId clanIds[] = {MakePlayerClan().familyId(), MakeRivalClan().familyId()};
  GameRng::InitNew(23);
  const auto knownDead = [](RoleId id) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    return role != nullptr && role->isDead();
  };
  const auto isStale = [](const Family& clan, RoleId id) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    return role == nullptr || role->familyId() != clan.familyId();
  };
  for (int step = 0; step < 500; ++step) {
    Family& clan = *Families().GetFamily(clanIds[GameRng::Range(0, 1)]);
    const RoleList everyone = RoleManager::Instance().GetRoleList();
    RoleBasic* someone = GameRng::Pick(everyone);
    const int action = someone == nullptr ? 0 : GameRng::Range(0, 19);
    if (action < 7) {
      AddClanMember(clan, {.age = GameRng::Range(0, 40)});
    } else if (action < 12) {
      someone->SetFamily(clan.familyId());
    } else if (action < 16) {
      someone->SetDeath();
    } else if (action < 17) {
      RoleProtocol::RemoveRole(someone->id());
    } else if (action < 18) {
      // The purge looks only at the living and at the dead who may belong elsewhere, so it is checked against the
      // whole list; but only now and then, since reading the list first settles what is waiting.
      const bool lookFirst = GameRng::Range(0, 1) == 0;
      const std::vector<RoleId> before = lookFirst ? ToVector(clan.roleList()) : std::vector<RoleId>{};
      const int purged = clan.PurgeStaleMembers();
      const std::vector<RoleId> after = ToVector(clan.roleList());
      ASSERT_EQ(after, Filter(after, [&](RoleId member) { return !isStale(clan, member); })) << "step " << step;
      if (lookFirst) {
        ASSERT_EQ(after, Filter(before, [&](RoleId member) { return !isStale(clan, member); })) << "step " << step;
        ASSERT_EQ(purged, static_cast<int>(before.size() - after.size())) << "step " << step;
      }
    } else if (action < 19) {
      // A member listed twice over, or listed again after leaving.
      clan.AddRole(someone->id());
    } else {
      msg::GameMainData saved;
      Families().Save(saved);
      Families().Load(saved);
    }
    // Several changes between two looks, so that people leave and come back before the index is read.
    if (GameRng::Range(0, 2) != 0) continue;

    for (const FamilyId id : clanIds) {
      const Family& looked = *Families().GetFamily(id);
      // The index first: reading the member list settles what is waiting, which would hide a fault of the index.
      const std::vector<RoleId> living = looked.livingRoleList();
      const std::vector<RoleId> alive = looked.aliveRoleList();
      const std::vector<RoleId> members = ToVector(looked.roleList());
      ASSERT_EQ(living, Filter(members, [&](RoleId member) { return !knownDead(member); })) << "step " << step;
      ASSERT_EQ(alive, Filter(members, [&](RoleId member) { return looked.IsCurrentAliveMember(member); }))
          << "step " << step;
      ASSERT_EQ(looked.GetAliveRoleCount(), static_cast<int>(alive.size())) << "step " << step;
    }
  }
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

// A new line takes its founder's surname, which a standing clan may bear already: lists and the news then name the
// seat's region, and its side of the region where both seats share one.
TEST(FamilyNameTest, NamesakesAreToldApartByTheirSeats) {
  SetRows<cfg::TbFamilySpawnPoint>(
      {{.Id = 1, .CenterPos = {20, 20, 0}, .Name = "关中"}, {.Id = 2, .CenterPos = {40, 20, 0}, .Name = "江南"}});
  MakePlayerClan({.surname = "沈", .cells = {{30, 30}}});
  const Family& westZhan = MakeRivalClan({.surname = "湛", .cells = {{21, 20}}});
  const Family& eastZhan = MakeRivalClan({.surname = "湛", .cells = {{39, 21}}});
  const Family& northShi = MakeRivalClan({.surname = "施", .cells = {{18, 24}}});
  const Family& southShi = MakeRivalClan({.surname = "施", .cells = {{23, 16}}});
  const Family& lone = MakeRivalClan({.surname = "王", .cells = {{22, 22}}});
  Family& fallen = MakeRivalClan({.surname = "王", .cells = {{42, 18}}});
  fallen.MarkDestroyed();

  const struct {
    const Family* clan;
    const char* name;
  } cases[] = {
      {&westZhan, "湛家（关中）"},
      {&eastZhan, "湛家（江南）"},
      {&northShi, "施家（关中西北）"},
      {&southShi, "施家（关中东南）"},
      {&lone, "王家"},
      {Families().myFamily(), "沈家"},
  };
  for (const auto& c : cases) EXPECT_EQ(FamilyNameQuery::DistinctName(*c.clan), c.name);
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

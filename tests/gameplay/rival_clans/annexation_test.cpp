/*
 * Lets one clan absorb another and checks what becomes of the land, buildings, people and
 * servants, and what the merge screen is told. Each test builds a small map, calls the protocol
 * and reads the managers afterwards, since they hold the state that has to agree. A shared helper
 * compares land, buildings and members over all clans, so a move that updates one side alone is
 * noticed. Refusals are checked by their text.
 */
#include <gmock/gmock.h>

#include <unordered_set>

#include "config/tables/tb_build_area.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/family_annexation_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "support/recorders/notify_recorder.h"
#include "support/recorders/succession_recorder.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"
#include "support/worlds/test_map.h"

namespace qelmara {
namespace {

using testing::Contains;
using testing::Not;

// Every cell has one owner and every building belongs to the clan that lists it and holds its cell.
void ExpectLandAndBuildingsAgree() {
  // The set spans all clans, so the insertion fails both for a cell held by two clans and for one
  // listed twice by the same clan.
  std::unordered_set<Cell> owned;
  for (const Family* clan : FamilyManager::Instance().GetFamilies()) {
    // Clans without an estate and destroyed clans are left out of the land check, though living
    // people who still point to them are examined below.
    if (!clan->HasEstate() || clan->IsDestroyed()) continue;
    for (const Cell cell : clan->posList()) EXPECT_TRUE(owned.insert(cell).second) << cell.x << "," << cell.y;
    for (const BuildUnitId id : clan->buildList()) {
      const BuildBasic* build = BuildManager::Instance().GetBuild(id);
      // A fatal assertion leaves this helper alone; the calling test goes on.
      ASSERT_NE(build, nullptr);
      EXPECT_EQ(build->familyId(), clan->familyId());
      EXPECT_TRUE(clan->ExistPos(build->pos()));
    }
  }
  for (const RoleBasic* person : RoleManager::Instance().GetAliveRoles()) {
    // People may belong to no clan. The others must also be found in the member list of the clan
    // they name.
    if (person->family() != nullptr) {
      EXPECT_TRUE(person->family()->IsCurrentAliveMember(person->id()));
    }
  }
}

// The heir shown on the merge screen: the eldest living child, and of twins the one with the higher id.
TEST(Annexation, TheEldestLivingChildOfTheLastLeaderIsTheHeir) {
  const NotifyRecorder screen;
  const SuccessionRecorder screens(screen);
  const FamilyId player = test_map::SetUp().familyId();
  SetRows<cfg::TbBuildArea>({});
  const FamilyId childless = MakeRivalClan({.surname = "赵", .cells = {{1, 2}}}).familyId();
  Family& rival = MakeRivalClan({.surname = "王", .cells = {{1, 4}}});
  const RoleBasic& leader = LeaderOf(rival);
  // This child would be the eldest at 40, but is dead, so the choice falls to the twins of 30.
  AddPerson({.age = 40, .father = leader.id(), .dead = true});
  AddPerson({.age = 20, .father = leader.id()});
  const RoleBasic& firstTwin = AddPerson({.male = false, .age = 30, .father = leader.id()});
  const RoleBasic& secondTwin = AddPerson({.age = 30, .father = leader.id()});
  // The rule for twins compares ids, so the expected heir depends on this order.
  ASSERT_LT(firstTwin.id(), secondTwin.id());

  // The childless clan goes first, which fixes its record at index 0 and that of the other at
  // index 1.
  for (const FamilyId absorbed : {childless, rival.familyId()}) {
    ASSERT_TRUE(FamilyAnnexationProtocol::TryAnnex(absorbed, player, true, false, std::nullopt, nullptr).succeeded);
  }
  ASSERT_EQ(screens.merges.size(), 2u);
  // Zero stands for no heir.
  EXPECT_EQ(screens.merges[0].heirChildId, 0);
  EXPECT_EQ(screens.merges[1].heirChildId, secondTwin.id());
}

TEST(Annexation, MovesLandPeopleAndBuildingsAndDestroysTheAbsorbedSeat) {
  const NotifyRecorder screen;
  const SuccessionRecorder screens(screen);
  Family& player = test_map::SetUp();
  // The world's own buildings would share the small ids of these.
  SetRows<cfg::TbBuildArea>({});
  Family& rival = MakeRivalClan({.surname = "王", .cells = {{1, 4}, {2, 4}, {2, 5}}});
  const BuildUnitId mansion = test_map::Put(test_map::kMansion, {1, 4}).unitId();
  const BuildUnitId field = test_map::Put(test_map::kField, {2, 4}).unitId();
  rival.AddServant(3);
  RoleBasic& son = AddClanMember(rival, {.age = 12, .parent = &LeaderOf(rival)});
  // Both ids are copied before the merge, because afterwards the absorbed clan has no living
  // members.
  const RoleId leader = rival.leaderId();
  const FamilyId rivalId = rival.familyId();
  ASSERT_EQ(BuildManager::Instance().GetBuild(field)->familyId(), rivalId);

  const auto result =
      FamilyAnnexationProtocol::TryAnnex(rivalId, player.familyId(), true, false, std::nullopt, nullptr);
  ASSERT_TRUE(result.succeeded) << result.refusal.value_or("");
  // The leader and the son make two. Counting after the move would give 0, as the absorbed clan is
  // then empty.
  EXPECT_EQ(result.MemberCount, 2) << "counted before the move";
  EXPECT_EQ(result.LandCount, 3);

  // The destroyed clan can still be looked up by its id.
  const Family* absorbed = FamilyManager::Instance().GetFamily(rivalId);
  EXPECT_TRUE(absorbed->IsDestroyed());
  EXPECT_EQ(absorbed->GetAliveRoleCount(), 0);
  EXPECT_EQ(son.familyId(), player.familyId());
  for (const Cell cell : {Cell{1, 4}, Cell{2, 4}, Cell{2, 5}}) EXPECT_TRUE(player.ExistPos(cell));
  EXPECT_EQ(BuildManager::Instance().GetBuild(mansion), nullptr) << "a seat is never handed over";
  EXPECT_EQ(BuildManager::Instance().GetBuild(field)->familyId(), player.familyId());
  EXPECT_THAT(player.buildList(), Contains(field));
  EXPECT_EQ(player.servantCount(), 3);
  // Checks the other direction as well: nothing the player now lists may name another clan or
  // stand on foreign land.
  ExpectLandAndBuildingsAgree();

  ASSERT_EQ(screens.merges.size(), 1u);
  EXPECT_EQ(screens.merges[0].absorbedLastLeaderId, leader);
  EXPECT_EQ(screens.merges[0].heirChildId, son.id());
  EXPECT_EQ(screens.merges[0].landCount, 3);
  // Two buildings stood on the land, but the seat is removed and just the field counts as handed
  // over.
  EXPECT_EQ(screens.merges[0].buildCount, 1);
  EXPECT_EQ(screens.merges[0].receiverFamilyFullName, player.name() + "氏家族");
  EXPECT_TRUE(screens.merges[0].isPlayerReceiver);
}

TEST(Annexation, RefusesItselfTheFallenAndTooLargeAClanForASchemeReward) {
  const NotifyRecorder screen;
  Family& player = test_map::SetUp();
  Family& rival = MakeRivalClan({.surname = "王", .cells = {{1, 4}, {2, 4}, {2, 5}, {2, 3}}});
  FamilyManager::Instance().AddPos(player.familyId(), test_map::kPlot);
  // The graph is rebuilt after the last change of land, so that it takes in the player's new plot.
  FamilyManager::Instance().RebuildFamilyProximityGraph();
  EXPECT_EQ(FamilyAnnexationProtocol::TryAnnex(rival.familyId(), rival.familyId(), false, false, {}, nullptr).refusal,
            "无法并吞本族");
  EXPECT_EQ(FamilyAnnexationProtocol::TryAnnex(999, player.familyId(), false, false, {}, nullptr).refusal,
            "目标世族无效");
  // With the fourth argument set, the land of the target is limited: its 4 cells are not fewer
  // than 4, so the call is refused and the rival stays as it was.
  const auto refused =
      FamilyAnnexationProtocol::TryAnnex(rival.familyId(), player.familyId(), false, true, {}, nullptr);
  EXPECT_FALSE(refused.succeeded);
  EXPECT_EQ(refused.refusal, "对方土地过多（当前4，需少于4）");
  EXPECT_FALSE(rival.IsDestroyed());
}

TEST(Annexation, IntoALandlessClanLeavesOnlyTheWorldsOwnBuildings) {
  const NotifyRecorder screen;
  test_map::SetUp();
  SetRows<cfg::TbBuildArea>({});
  Family& rival = MakeRivalClan({.surname = "王", .cells = {{1, 4}, {2, 4}}});
  const BuildUnitId field = test_map::Put(test_map::kField, {2, 4}).unitId();
  RoleBasic& wanderer = AddClanMember(rival);
  // The receiving clan is registered under a fresh id and holds no land.
  Family& wild = AddWildFamily(FamilyManager::Instance().GetNextId(), "赵");
  const auto result = FamilyAnnexationProtocol::TryAnnex(rival.familyId(), wild.familyId(), false, false, {}, nullptr);
  ASSERT_TRUE(result.succeeded);
  // No land can carry the field over, so it disappears and its cell ends without an owner, while
  // the clan member still changes clan.
  EXPECT_EQ(BuildManager::Instance().GetBuild(field), nullptr);
  EXPECT_EQ(wanderer.familyId(), wild.familyId());
  EXPECT_FALSE(FamilyManager::Instance().IsPosHasOwner({2, 4}).has_value());
  ExpectLandAndBuildingsAgree();
}

}  // namespace
}  // namespace qelmara

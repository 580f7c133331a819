/*
 * Checks how family members are given a place for the year, either at home or on tour at a scenic
 * site. DispatchMyFamilyYearPlaces filters the place rows by age and by open tours, draws one by
 * weight, and enters tourists on a site's roster. A place is thus held twice, on the person and on
 * the roster, and clearing it must undo both. The constructor sets a fixed random seed and a turn
 * in which tours are open.
 */
#include "config/tables/tb_build_area.h"
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building.h"
#include "config/tables/tb_historic_scenic_study_single.h"
#include "config/tables/tb_role_place.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/role_place_helper.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/buildings/scenic/build_historic_scenic_component.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kTour = 2;
constexpr int kHome = 3;
constexpr int kFieldWork = 5;  // a place that the rules know nothing of

// Two sites that take one tourist each, in the second year.
class RolePlaceTest : public EstateFixture {
 protected:
  RolePlaceTest() {
    SetRows<cfg::TbHistoricScenicStudySingle>({{1, 1, {}}});
    first = MakeSite(5001000);
    second = MakeSite(5002000);
    // Must follow both MakeSite calls, so that the component's refresh takes in the new sites.
    buildings.historicScenicComponent().ForceUpdate();
    GameTurnManager::Instance().SetTurn(2);
    GameRng::Bind(7, 0);
  }

  BuildHistoricScenic* MakeSite(int templateId) {
    AddRows<cfg::TbBuildMain>({{.Id = templateId, .BuildType = cfg::BuildType::名胜古迹}});
    AddRows<cfg::TbBuilding>({{.Id = templateId + 1, .MainId = templateId, .Lv = 1}});
    BuildBasic& site = AddBuilding(nullptr, templateId);
    auto* scenic = buildings.GetHistoricScenicBuild(site.unitId());
    scenic->historicScenicComponent().set_restore_level(1);
    // Puts the last tour so far back that the site is due at once.
    scenic->SetLastStudyIndex(-999);
    // The area row is keyed by the unit id, which exists only once the building has been added.
    AddRows<cfg::TbBuildArea>({{.UnitId = site.unitId(), .TemplateId = templateId}});
    return scenic;
  }
  static void UsePlaces(std::vector<cfg::RolePlace> rows) { SetRows<cfg::TbRolePlace>(std::move(rows)); }
  static std::vector<RoleId> Roster(const BuildHistoricScenic& site) {
    return {site.studyRoleIdList().begin(), site.studyRoleIdList().end()};
  }

  RoleBasic& leader = LeaderOf(player);
  BuildHistoricScenic* first = nullptr;
  BuildHistoricScenic* second = nullptr;
};

TEST_F(RolePlaceTest, TheDrawFallsOnTheFirstRowWhoseRunningWeightReachesIt) {
  UsePlaces({{kHome, "宅家", 0, 7, 0, 0}, {kTour, "名胜游学", 1, 3, 0, 0}});
  for (int round = 0; round < 12; ++round) {
    // Reads the number the dispatch is about to draw, then rewinds the generator so that the
    // dispatch draws it again. With weights 7 and 3, numbers 1 to 7 mean home and 8 to 10 mean a
    // tour. This holds only while the weight draw is the first use of the generator and the leader
    // is the only member.
    const GameRng::Captured before = GameRng::Capture();
    const int drawn = GameRng::Range(1, 10);
    GameRng::Bind(before.worldSeed, before.state);
    RolePlaceHelper::DispatchMyFamilyYearPlaces();
    EXPECT_EQ(leader.placeId(), drawn <= 7 ? kHome : kTour) << drawn;
  }
  // Before the tours open the tour is no candidate at all.
  GameTurnManager::Instance().SetTurn(GlobalDefines::游历开放回合数 - 1);
  // If the tour were still drawn 3 times in 10, twelve homes in a row would come up only about 1.4
  // percent of the time.
  for (int round = 0; round < 12; ++round) {
    RolePlaceHelper::DispatchMyFamilyYearPlaces();
    EXPECT_EQ(leader.placeId(), kHome);
  }
}

TEST_F(RolePlaceTest, TouristsFillTheSitesInTurnAndTheRestStayHome) {
  // Tours admit ages 10 to 30, while 0 and 0 on the home row set no limit. Home has weight 0, so
  // it cannot win against an available tour and is reached only as the fallback.
  UsePlaces({{kTour, "名胜游学", 1, 1, 10, 30}, {kHome, "宅家", 0, 0, 0, 0}});
  RoleBasic& elder = AddClanMember(player, {.age = 25});
  RoleBasic& younger = AddClanMember(player, {.age = 15});
  RoleBasic& child = AddClanMember(player, {.age = 4});
  RoleBasic& last = AddClanMember(player, {.age = 12});
  RolePlaceHelper::DispatchMyFamilyYearPlaces();

  EXPECT_EQ(leader.placeId(), kHome);  // too old for any row
  EXPECT_EQ(child.placeId(), kHome);
  EXPECT_EQ(elder.placeId(), kTour);
  EXPECT_EQ(younger.placeId(), kTour);
  EXPECT_NE(elder.placeBuildUnitId(), younger.placeBuildUnitId());
  // Both sites are full, and the last is home without a draw for a site.
  EXPECT_EQ(last.placeId(), kHome);
  // A total of 2 also shows that nobody was entered twice.
  EXPECT_EQ(Roster(*first).size() + Roster(*second).size(), 2u);

  // Next year everything is rolled afresh, and the dead are left out.
  younger.SetDeath();
  RolePlaceHelper::DispatchMyFamilyYearPlaces();
  EXPECT_FALSE(younger.hasPlace());
  // The dead member no longer takes a site, so the second one is free for the last in line.
  EXPECT_EQ(last.placeId(), kTour);
}

TEST_F(RolePlaceTest, APlaceTheRulesDoNotKnowLeavesTheMemberWithout) {
  UsePlaces({{kFieldWork, "务农", 2, 5, 0, 0}});
  RolePlaceHelper::DispatchMyFamilyYearPlaces();
  // The unknown row is the only candidate and gets drawn, but the result is no place at all rather
  // than a fallback to home.
  EXPECT_FALSE(leader.hasPlace());
  EXPECT_EQ(leader.placeId(), 0);
}

TEST_F(RolePlaceTest, ClearingAPlaceTakesThePersonOffTheirRosterOnly) {
  UsePlaces({{kTour, "名胜游学", 1, 1, 0, 0}, {kHome, "宅家", 0, 0, 0, 0}});
  RolePlaceHelper::DispatchMyFamilyYearPlaces();
  ASSERT_EQ(leader.placeId(), kTour);
  BuildHistoricScenic* const site = leader.placeBuildUnitId() == first->unitId() ? first : second;
  BuildHistoricScenic* const other = site == first ? second : first;
  // An id that belongs to no member made here. AddStudyRoleId does not enforce the capacity of 1,
  // so the leader's site can hold both.
  const RoleId stranger = 424242;
  other->AddStudyRoleId(stranger);
  site->AddStudyRoleId(stranger);

  RolePlaceHelper::ClearPlaceHeldByRole(leader.id());
  EXPECT_FALSE(leader.hasPlace());
  EXPECT_THAT(Roster(*site), ElementsAre(stranger));

  // There is no member record to say where this id was placed, so it has to be removed from both
  // rosters.
  RolePlaceHelper::ClearPlaceHeldByRole(stranger);
  EXPECT_THAT(Roster(*site), IsEmpty());
  EXPECT_THAT(Roster(*other), IsEmpty());
}

}  // namespace
}  // namespace qelmara

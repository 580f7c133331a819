/*
 * Plays a new world with the game's own tables through one year, a save and a load, to see that
 * orders, school, research and calendar work together. The steps build on each other: the school
 * and the research are set up before the year passes, and the values compared after the load come
 * from that same run.
 */
#include <gtest/gtest.h>

#include "config/tables/tb_tb_industry_order.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/festivals/calendar_household_manager.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/buildings/school/build_school.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/buildings/science/science_helper.h"
#include "gameplay/buildings/science/science_manager.h"
#include "gameplay/buildings/science/science_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/roles/role_manager.h"
#include "messages/court/affair_module.h"
#include "messages/estate/calendar_household.h"
#include "messages/estate/science.h"
#include "persistence/save_manager.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/worlds/new_world.h"
#include "support/worlds/test_estate.h"

namespace qelmara {
namespace {

constexpr int kCalligraphySchool = 9005000;
constexpr int kTeaTech = 2, kTeaHouse = 2004000;
constexpr int kSlot = 1;

// The game's own content, through the yearly loop and a save.
TEST(EstateYearTest, ANewGameOpensWithACourtOrderAndItsSchoolResearchAndOrdersSurviveASave) {
  const NotifyRecorder screen;
  Family& clan = StartNewWorld();
  IndustryOrderManager& orders = IndustryOrderManager::Instance();
  ASSERT_EQ(orders.ActiveOrders()->size(), 1);
  EXPECT_EQ(orders.ActiveOrders()->at(0).issuer_type(), static_cast<int>(cfg::OrderIssuerType::朝廷));
  const int courtOrderId = orders.ActiveOrders()->at(0).instance_id();
  EXPECT_EQ(CalendarHouseholdManager::Instance().yearState().turn_index(), 1);

  const Cell site = clan.GetNeighbors().front();
  BuildSchool& school =
      *BuildManager::Instance().GetSchoolBuild(AddBuilding(&clan, kCalligraphySchool, {.cell = site}).unitId());
  RoleBasic& pupil = AddClanMember(clan, {.age = 8});
  ASSERT_TRUE(SchoolProtocol::AppointTeacher(school.unitId(), 0, clan.leaderId()));
  ASSERT_TRUE(SchoolProtocol::AddStudent(school.unitId(), pupil.id()));
  // Current experience and the attribute itself both go into this figure, so a year's learning
  // shows whether it stays as experience or has already become calligraphy.
  const int experience = pupil.GetAttrExpCurrent(cfg::AttrType::书) + 9 * pupil.BaseProperty().calligraphy();

  ScienceProtocol::ModifyResearchPoints(150);
  ASSERT_TRUE(ScienceProtocol::TryResearch(1));
  // The first research alone leaves the tea house locked, and a locked building yields a refusal.
  // The second research lifts it. The 150 points pay for both.
  EXPECT_TRUE(ScienceHelper::BuildLockRefusal(kTeaHouse).has_value());
  ASSERT_TRUE(ScienceProtocol::TryResearch(kTeaTech));
  EXPECT_TRUE(clan.IsIndustryNodeUnlock(kTeaHouse));

  PassYears(1);
  EXPECT_GT(pupil.GetAttrExpCurrent(cfg::AttrType::书) + 9 * pupil.BaseProperty().calligraphy(), experience);
  // The order still had its full deadline when the year began, so one passed year leaves one turn
  // less than its row gives.
  EXPECT_EQ(
      orders.GetOrder(courtOrderId)->remain_turns(),
      Table<cfg::TbTbIndustryOrder>().GetOrDefault(orders.GetOrder(courtOrderId)->template_id())->DeadlineTurns - 1);

  // A load replaces every record: keep ids, not references.
  const BuildUnitId schoolId = school.unitId();
  ASSERT_TRUE(SaveManager::Instance().SaveGame(kSlot, false));
  const int points = ScienceManager::Instance().ResearchProgress().research_points();
  // Points are changed after the save, so that the check below fails if the load leaves the
  // current progress in place.
  ScienceProtocol::ModifyResearchPoints(1000);
  ASSERT_TRUE(SaveManager::Instance().LoadGame(kSlot));
  EXPECT_EQ(ScienceManager::Instance().ResearchProgress().research_points(), points);
  EXPECT_FALSE(ScienceHelper::CanResearchMore(kTeaTech)) << "researched to its last level";
  ASSERT_NE(IndustryOrderManager::Instance().GetOrder(courtOrderId), nullptr);
  // The calendar began at turn 1 and one year has passed, so the loaded state must be that of turn
  // 2.
  EXPECT_EQ(CalendarHouseholdManager::Instance().yearState().turn_index(), 2);
  const BuildSchool* loaded = BuildManager::Instance().GetSchoolBuild(schoolId);
  ASSERT_NE(loaded, nullptr);
  // The leader is looked up through the loaded family, since the clan reference was taken before
  // the load.
  EXPECT_EQ(loaded->GetTeacherId(0), FamilyManager::Instance().myFamily()->leaderId());
}

}  // namespace
}  // namespace qelmara

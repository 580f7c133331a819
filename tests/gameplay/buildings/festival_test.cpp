/*
 * Checks how the calendar draws a year's festival and turns it into extra household demand. A draw
 * opens the state of the current turn, the demand can be previewed while the festival is pending,
 * acknowledging it writes the demand into that state, and the next turn start replaces it. Tests
 * swap the festival rows to make a draw certain or to leave nothing to draw.
 */
#include "config/tables/tb_tb_calendar_festival.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/festivals/calendar_household_manager.h"
#include "gameplay/court/affairs/affair_events.h"
#include "messages/estate/calendar_household.h"
#include "messages/save/main.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

using namespace economy;

class FestivalTest : public EstateFixture {
 protected:
  FestivalTest() { GameTurnManager::Instance().SetTurn(3); }

  // A maxTurn of 0 sets no upper limit, so a festival with the default window can be drawn at the
  // fixture's turn 3.
  static cfg::CalendarFestival Festival(int id, int weight, int minTurn = 1, int maxTurn = 0) {
    return {.Id = id,
            .Name = "节" + std::to_string(id),
            .Weight = weight,
            .TypeCoef = 30,
            .BaseItems = {{kMilled, 2}, {kRice, 1}},
            .MinTurn = minTurn,
            .MaxTurn = maxTurn};
  }

  CalendarHouseholdManager& calendar = CalendarHouseholdManager::Instance();
  int changes = 0;
  // Declared after the counter, so that changes is already 0 when the subscription begins.
  Subscription countChanges = Subscribe<AffairRedDotChangedEvent>([this](const auto&) { ++changes; });
};

TEST_F(FestivalTest, TheDrawKeepsToTheTurnWindowAndItsWeights) {
  SetRows<cfg::TbTbCalendarFestival>({Festival(1, 5, 1, 2), Festival(2, 0), Festival(3, 4, 9)});
  // At turn 3 the first festival's window has closed, the second has no weight and the third opens
  // at turn 9, so the roll gives 0. At turn 2 the first is the only candidate.
  EXPECT_EQ(CalendarHouseholdManager::RollFestivalId(3), 0);
  EXPECT_EQ(CalendarHouseholdManager::RollFestivalId(2), 1);

  // A year without a fitting festival still starts afresh, and may draw again.
  calendar.TryDrawForCurrentTurn();
  EXPECT_EQ(calendar.CurrentFestivalId(), 0);
  EXPECT_EQ(calendar.yearState().turn_index(), 3);
  EXPECT_EQ(changes, 1);

  SetRows<cfg::TbTbCalendarFestival>({Festival(1, 1), Festival(2, 3)});
  std::map<int, int> drawn;
  for (int year = 0; year < 400; ++year) ++drawn[CalendarHouseholdManager::RollFestivalId(3)];
  EXPECT_EQ(drawn.size(), 2u);
  // Weights of 1 and 3 give about 100 and 300 of the 400 draws. Asking for more than double
  // instead of triple leaves room for chance.
  EXPECT_GT(drawn[2], 2 * drawn[1]);

  calendar.TryDrawForCurrentTurn();
  const int festival = calendar.CurrentFestivalId();
  ASSERT_GT(festival, 0);
  EXPECT_TRUE(calendar.HasPendingAcknowledge());
  // A drawn festival holds for the rest of its turn, unlike the 0 drawn earlier, which left the
  // turn open to the draw above.
  for (int again = 0; again < 20; ++again) calendar.TryDrawForCurrentTurn();
  EXPECT_EQ(calendar.CurrentFestivalId(), festival);
}

TEST_F(FestivalTest, AcknowledgingFixesTheDemandByTheMembersOfThatMoment) {
  SetRows<cfg::TbTbCalendarFestival>({Festival(1, 1)});
  for (int i = 0; i < 6; ++i) AddClanMember(player);
  calendar.TryDrawForCurrentTurn();
  // Taken while the festival is still pending, so it holds the ordinary demand alone. The flag of
  // GetExtraDemandMap decides whether a pending festival's demand is counted.
  ItemCounts before = calendar.GetPlayerTotalHouseholdDemand(&player);
  EXPECT_TRUE(calendar.GetExtraDemandMap(false).empty());
  // Seven members at 30 percent: 4.2 of a base of 2 makes 5, 2.1 of a base of 1 makes 3.
  EXPECT_EQ(calendar.GetExtraDemandMap(true), (ItemCounts{{kMilled, 5}, {kRice, 3}}));

  ASSERT_TRUE(calendar.TryAcknowledge());
  EXPECT_FALSE(calendar.TryAcknowledge());
  ASSERT_EQ(calendar.yearState().extra_demands_size(), 2);
  EXPECT_EQ(calendar.yearState().extra_demands(0).template_id(), kRice);  // saved by ascending id

  AddClanMember(player, {.age = 0});
  EXPECT_EQ(calendar.GetExtraDemandMap(true), (ItemCounts{{kRice, 3}, {kMilled, 5}}));
  ItemCounts total = calendar.GetPlayerTotalHouseholdDemand(&player);
  // The newborn adds nothing to the demand for this item, so the whole difference is the
  // festival's 5.
  EXPECT_EQ(total[kMilled] - before[kMilled], 5);

  // The acknowledgement is saved with the year, and the next year replaces it.
  msg::GameMainData root;
  calendar.Save(root);
  CalendarHouseholdManager::Instance().Load(root);
  EXPECT_TRUE(calendar.HasAcknowledgedExtraDemand());
  // The turn must move on first, because the calendar opens its new state for whichever turn is
  // current.
  GameTurnManager::Instance().SetTurn(4);
  calendar.GameTurnStart();
  EXPECT_EQ(calendar.yearState().turn_index(), 4);
  EXPECT_TRUE(calendar.HasPendingAcknowledge());
}

TEST_F(FestivalTest, AVanishedFestivalStaysPendingAndAsksNothing) {
  SetRows<cfg::TbTbCalendarFestival>({Festival(1, 1)});
  calendar.TryDrawForCurrentTurn();
  // The year's state still holds the drawn festival's id, but its row is gone. There is nothing to
  // work the demand out from, so the acknowledgement is refused and the festival stays pending.
  SetRows<cfg::TbTbCalendarFestival>({});
  EXPECT_TRUE(calendar.GetExtraDemandMap(true).empty());
  EXPECT_FALSE(calendar.TryAcknowledge());
  EXPECT_TRUE(calendar.HasPendingAcknowledge());
}

}  // namespace
}  // namespace qelmara

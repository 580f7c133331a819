/*
 * Runs a market area through its years: supply from nearby buildings, the fading of price pushes,
 * the restock every third year, and recovery after a load. The fixture puts one level 2 market
 * without an owner into the area and lists three cells whose buildings may supply it. GameInit or
 * RecoverAfterLoad must run before the goods are read, since RedRice dereferences the entry it
 * looks up.
 */
#include <limits>

#include "config/tables/tb_trade_area.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/markets/trade/trade_component.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "messages/save/main.h"
#include "support/recorders/log_capture.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

using namespace economy;
class TradeSeasonTest : public EstateFixture {
 protected:
  static constexpr int kArea = 1;

  TradeSeasonTest() {
    const BuildUnitId market = AddBuilding(nullptr, kMarket, {.level = 2}).unitId();
    SetRows<cfg::TbTradeArea>({{.Id = kArea, .MarketId = market, .PosList = {{1, 9, 0}, {2, 9, 0}, {3, 9, 0}}}});
  }

  msg::TradeGoodsState& RedRice() { return *trade.GetGoodsState(kArea, kRedRice); }

  void PassYear() {
    // The year is closed under the old turn number and opened under the new one; both steps read
    // the shared turn manager.
    trade.GameTurnEnd();
    GameTurnManager::Instance().SetTurn(CurrentTurn() + 1);
    trade.GameTurnStart();
  }

  TradeManager& trade = TradeManager::Instance();
};

TEST_F(TradeSeasonTest, WorkingNodesOfTheAreaSupplyItAndLowerThePrice) {
  trade.GameInit();
  EXPECT_EQ(trade.GetAreaInfo(kArea)->fund_pool_remain(), 2000);
  // Without supply the season markup is close to its top of 6000 basis points.
  EXPECT_GE(RedRice().season_bias_bp(), 5800);

  Family& rival = MakeRivalClan();
  // Only this farm counts at first. The second is not built, the third is not on a listed cell,
  // and the player's own has no leader yet.
  AddBuilding(&rival, kFarm, {.cell = Cell{1, 9}});
  AddBuilding(&rival, kFarm, {.built = false, .cell = Cell{2, 9}});
  AddBuilding(&rival, kFarm);
  const BuildUnitId own = Own(kFarm, {.cell = Cell{3, 9}});
  trade.GameInit();
  EXPECT_EQ(RedRice().stock(), 3);

  BuildProtocol::AddLeader(own, player.leaderId());
  trade.GameInit();
  EXPECT_EQ(RedRice().stock(), 6);
  ASSERT_EQ(RedRice().supply_sources_size(), 2);
  // Only the sum is checked, so either farm may come first.
  EXPECT_EQ(RedRice().supply_sources(0).contribute_count() + RedRice().supply_sources(1).contribute_count(), 6);
  EXPECT_NEAR(RedRice().season_bias_bp(), 0, 200);
}

TEST_F(TradeSeasonTest, TradingFadesYearlyAndEveryThirdYearStartsAfresh) {
  trade.GameInit();
  RedRice().set_short_bias_bp(-150);
  trade.GetAreaInfo(kArea)->set_fund_pool_remain(5);
  PassYear();
  // The push fades towards zero and stops there: -150, -50, 0.
  EXPECT_EQ(RedRice().short_bias_bp(), -50);
  PassYear();
  EXPECT_EQ(RedRice().short_bias_bp(), 0);
  // The pool is not topped up yearly; it stays at 5 until the third year opens a new season at
  // 2000.
  EXPECT_EQ(trade.GetAreaInfo(kArea)->fund_pool_remain(), 5);
  PassYear();
  EXPECT_EQ(trade.GetAreaInfo(kArea)->fund_pool_remain(), 2000);
}

// A damaged slot can hold a season start at either integer limit; the years since and until must not wrap.
TEST_F(TradeSeasonTest, ASeasonStartAtTheIntegerLimitDoesNotWrapTheYears) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Taken in plain int, 8 minus the lowest value would wrap and look like a start still to come.
  // It must count as long past, and a start ahead of the current year as not yet due.
  EXPECT_TRUE(TradeComponent::ShouldRefreshSeason(8, kMin));
  EXPECT_FALSE(TradeComponent::ShouldRefreshSeason(kMin, kMax));
  EXPECT_EQ(TradeComponent::GetYearsUntilRestock(8, kMax), kMax - 8 + GlobalDefines::TRADE_SEASON_YEARS);
  // The true distance does not fit an int, so it is held at the largest. An overdue restock is
  // never given as less than 1 year.
  EXPECT_EQ(TradeComponent::GetYearsUntilRestock(kMin, kMax), kMax);
  EXPECT_EQ(TradeComponent::GetYearsUntilRestock(kMax, kMin), 1);
}

TEST_F(TradeSeasonTest, ASaveWithoutTheSectionGetsItsMarketsBack) {
  const LogCapture log;
  msg::GameMainData data;
  // The message has no trade section. Recovery runs after the turn is set, so the rebuilt season
  // starts at 17.
  trade.Load(data);
  GameTurnManager::Instance().SetTurn(17);
  trade.RecoverAfterLoad();
  EXPECT_EQ(trade.SeasonStartTurnIndex(), 17);

  RedRice().set_stock(9);
  trade.Save(data);
  trade.Load(data);
  trade.RecoverAfterLoad();
  // With a section present, recovery keeps the saved stock and does not start a new season.
  EXPECT_EQ(RedRice().stock(), 9);
}

TEST_F(TradeSeasonTest, PricesFollowBothBiasesAndNeverFallBelowOne) {
  // The two biases add up: 6000 less 500 is 55%, so 100 becomes 155. Twice -6000 would fall below
  // zero and is held at 1.
  EXPECT_EQ(TradeComponent::CalcDisplayBuyPrice(kRedRice, 6000, -500), 155);
  EXPECT_EQ(TradeComponent::CalcDisplayBuyPrice(kRedRice, -6000, -6000), 1);
  EXPECT_EQ(TradeComponent::CalcDisplayBuyPrice(404, -6000, -6000), 1);
  // The tax on another's land is 10%. On a price of 1 it would leave nothing, so 1 is still paid.
  EXPECT_EQ(TradeComponent::CalcSellReceivePrice(100, TradeComponent::GetSellTaxBp(false)), 90);
  EXPECT_EQ(TradeComponent::CalcSellReceivePrice(1, 1000), 1);
}

}  // namespace
}  // namespace qelmara

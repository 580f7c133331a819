/*
 * Checks the bookkeeping of the begging game: which result stands as the record, how long a market
 * may offer a game, what a finished game pays and how often an offer comes up. The manager is a
 * single instance, so each step in a test builds on the record and market that the steps before it
 * left.
 */
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/mini_game/mini_game_manager.h"
#include "messages/save/main.h"
#include "support/recorders/notify_recorder.h"
#include "support/worlds/new_world.h"

namespace qelmara {
namespace {

// A score is the copper plus 100 for each yuanbao, so 300 with 2 makes 500. A game of 500 with 0
// ties and loses for want of yuanbao, 100 with 4 ties and wins, and 90 with 4 makes only 490.
TEST(MiniGameRecordsTest, TheBetterGameIsKeptAndAnEqualScoreNeedsMoreYuanbao) {
  MiniGameManager& games = MiniGameManager::Instance();
  games.TrySaveBegGameScore(300, 2);
  EXPECT_EQ(MiniGameManager::GetBegGameScore(300, 2), 500);
  games.TrySaveBegGameScore(500, 0);
  EXPECT_EQ(games.begMiniGame().history_tongbi_max(), 300);
  games.TrySaveBegGameScore(100, 4);
  EXPECT_EQ(games.begMiniGame().history_tongbi_max(), 100);
  EXPECT_EQ(games.begMiniGame().history_yuanbao_max(), 4);
  games.TrySaveBegGameScore(90, 4);
  EXPECT_EQ(games.begMiniGame().history_tongbi_max(), 100);
}

TEST(MiniGameRecordsTest, AMarketsChanceLastsAYearAndSurvivesASave) {
  MiniGameManager& games = MiniGameManager::Instance();
  EXPECT_FALSE(games.MarketHasActiveBegMiniGame(0));
  games.SetTriggerMarketId(19);
  msg::GameMainData data;
  games.Save(data);
  // Clearing first proves that market 19 comes back from the saved data and is not just left over
  // in the manager.
  games.ClearTriggerMarketId();
  games.Load(data);
  EXPECT_TRUE(games.MarketHasActiveBegMiniGame(19));
  EXPECT_FALSE(games.MarketHasActiveBegMiniGame(20));
  games.GameTurnEnd();
  EXPECT_FALSE(games.MarketHasActiveBegMiniGame(19));
}

TEST(MiniGameRecordsTest, AGameIsSettledWithAHundredCopperForEachLifeLeft) {
  StartNewWorld();
  const NotifyRecorder screen;
  MiniGameManager& games = MiniGameManager::Instance();
  ItemManager& items = ItemManager::Instance();
  const int copper = items.copper();
  const int yuanbao = items.GetCount(GlobalDefines::item_元宝_ID);
  games.SetTriggerMarketId(19);
  // Pays 650 + 3 * 100 = 950 copper, but the record below keeps the 650 without the bonus for
  // lives. Settling also uses up the market's offer.
  MiniGameProtocol::SettleBegGame(650, 0, 3);
  EXPECT_EQ(items.copper(), copper + 950);
  EXPECT_EQ(items.GetCount(GlobalDefines::item_元宝_ID), yuanbao);
  EXPECT_EQ(screen.tips.size(), 1u) << "nothing caught, nothing said";
  EXPECT_EQ(games.begMiniGame().history_tongbi_max(), 650);
  EXPECT_EQ(games.triggerMarketId(), 0);
  MiniGameProtocol::SettleBegGame(0, 2, 0);
  EXPECT_EQ(items.copper(), copper + 950);
  EXPECT_EQ(items.GetCount(GlobalDefines::item_元宝_ID), yuanbao + 2);
}

TEST(MiniGameRecordsTest, TheHomeMarketOffersAGameInAboutHalfTheYears) {
  StartNewWorld();
  int offered = 0;
  // Forty years, 2 to 41, at even odds give about 20 offers. The wide bounds leave room for
  // chance.
  for (int turn = 2; turn < 42; ++turn) {
    GameTurnManager::Instance().SetTurn(turn);
    MiniGameManager::Instance().GameTurnStart();
    offered += MiniGameManager::Instance().triggerMarketId() != 0 ? 1 : 0;
  }
  EXPECT_GT(offered, 10);
  EXPECT_LT(offered, 30);
}

}  // namespace
}  // namespace qelmara

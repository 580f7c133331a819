/*
 * Plays the market's begging game through its screens, from the entry button to the payout, and
 * checks the difficulty and rating rules by direct calls. The fixture keeps the id of the market
 * in the trade area at the family's centre, since the trigger id held by the manager decides
 * whether the button shows. StartGame needs the market screen open with that trigger set, and
 * leaves a round running.
 */
#include "config/tables/tb_trade_area.h"
#include "engine/input/simulated_input.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/markets/trade/trade_component.h"
#include "gameplay/mini_game/mini_game_manager.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "ui/screens/estate_economy/markets/beg_mini_game_feedback_ui.h"
#include "ui/screens/estate_economy/markets/beg_mini_game_ui.h"
#include "ui/screens/estate_economy/markets/market_main_ui.h"
#include "ui/screens/estate_economy/markets/mini_game_main_ui.h"
#include "views/beg_mini_game_ui_view.h"
#include "views/market_main_ui_view.h"

namespace qelmara {
namespace {

class BeggingGameTest : public ScreenTest {
 protected:
  BeggingGameTest() {
    Launch();
    area = TradeComponent::GetTradeAreaByPos(clan.centerPos());
    market = static_cast<std::int32_t>(area->MarketId);
  }

  bool BegButtonShown() { return UIManager::Instance().GetUI<MarketMainUI>()->uiView().btnp讨讨乐.activeSelf(); }
  BegMiniGameUI& Field() { return *UIManager::Instance().GetUI<MiniGameMainUI>()->GetChild<BegMiniGameUI>(); }
  // A failed ASSERT leaves only this helper, so the calling test would still go on. The 3.2
  // seconds must carry the game into play, and clock readings taken afterwards depend on their
  // length.
  void StartGame(const char* button = "btnp开始游戏简单") {
    Tap(UIDefines::MarketMainUI, "btnp讨讨乐");
    ASSERT_TRUE(IsShown<MiniGameMainUI>());
    EXPECT_TRUE(Sees("每枚铜钱得五十文"));
    Tap(UIDefines::MiniGameMainUI, button);
    Wait(3.2f);
    ASSERT_TRUE(Field().playing());
  }

  Family& clan = StartNewWorld();
  const cfg::TradeArea* area = nullptr;
  std::int32_t market = 0;
  MiniGameManager& games = MiniGameManager::Instance();
};

TEST_F(BeggingGameTest, TheMarketOffersItsGameOnlyWhileItHoldsTheYearsChance) {
  Open<MarketMainUI>({.areaId = area->Id});
  EXPECT_FALSE(BegButtonShown());
  games.SetTriggerMarketId(market + 1);
  Open<MarketMainUI>({.areaId = area->Id});
  EXPECT_FALSE(BegButtonShown());
  games.SetTriggerMarketId(market);
  Open<MarketMainUI>({.areaId = area->Id});
  EXPECT_TRUE(BegButtonShown());
}

TEST_F(BeggingGameTest, AGameRunsFromItsEntryToItsResultAndPaysOnce) {
  games.SetTriggerMarketId(market);
  Open<MarketMainUI>({.areaId = area->Id});
  StartGame();
  // Pausing stops the clock, and carrying on resumes it.
  Wait(1);
  // The text is copied, and two seconds would change a running clock's reading, so equality later
  // proves the pause.
  const std::string left = static_cast<TextPro&>(Find(UIDefines::BegMiniGameUI, "textp倒计时")).plainText();
  Tap(UIDefines::BegMiniGameUI, "btnp暂停");
  Wait(2);
  EXPECT_EQ(static_cast<TextPro&>(Find(UIDefines::BegMiniGameUI, "textp倒计时")).plainText(), left);
  TapText("取消");
  EXPECT_TRUE(Field().playing());

  // Held to the right, the bowl runs off the lane's end and the game is over with no life left.
  const int copper = ItemManager::Instance().copper();
  // More coins may be caught before the bowl falls, so this is only a lower bound and the payment
  // is checked against the final count. With 100 here and one more coin of fifty, the purse must
  // grow by 150.
  const int caught = Field().铜币数量;
  engine::SimulatedInput::Key(engine::KeyCode::RightArrow, true);
  Wait(2);
  engine::SimulatedInput::Key(engine::KeyCode::RightArrow, false);
  Step();
  EXPECT_FALSE(Field().playing());
  ASSERT_TRUE(IsShown<BegMiniGameFeedbackUI>());
  // With no life left the extra is 0, so the purse grows by the caught copper alone.
  EXPECT_TRUE(Sees("0(额外获赠 0"));
  EXPECT_EQ(ItemManager::Instance().copper(), copper + Field().铜币数量);
  EXPECT_GE(Field().铜币数量, caught);
  EXPECT_EQ(games.triggerMarketId(), 0);

  Tap(UIDefines::BegMiniGameFeedbackUI, "btnp结束游戏");
  Step(2);
  EXPECT_FALSE(IsShown<BegMiniGameFeedbackUI>());
  EXPECT_FALSE(IsShown<MiniGameMainUI>());
  // Back on the market, its chance is used up.
  EXPECT_FALSE(BegButtonShown());
}

TEST_F(BeggingGameTest, TheHardGameGlidesSpeedsUpAndHeartsLengthenIt) {
  games.SetTriggerMarketId(market);
  Open<MarketMainUI>({.areaId = area->Id});
  StartGame("btnp开始游戏困难");
  // 1:09 is 69 seconds, so about 59 were left before the ten were added. No frame passes before
  // the label is read, so the addition must show at once.
  Field().gameTimer->AddRoundSeconds(10);
  EXPECT_EQ(static_cast<TextPro&>(Find(UIDefines::BegMiniGameUI, "textp倒计时")).plainText(), "1:09");

  engine::SimulatedInput::Key(engine::KeyCode::RightArrow, true);
  Wait(0.5f);
  engine::SimulatedInput::Key(engine::KeyCode::RightArrow, false);
  Step();
  // Gliding means slowing without stopping: released at 400, the bowl must move at between 0 and
  // 200 half a second later.
  const float released = Field().inputControl->currentVelocity;
  EXPECT_GT(released, 100);
  Wait(0.5f);
  EXPECT_GT(Field().inputControl->currentVelocity, 0);
  EXPECT_LT(Field().inputControl->currentVelocity, released * 0.5f);

  const BegMiniGameDifficult& hard = Field().gameDifficult;
  EXPECT_FLOAT_EQ(hard.spawnInternal(59), 0.8f);
  EXPECT_FLOAT_EQ(hard.spawnInternal(60), 0.7f);
  EXPECT_FLOAT_EQ(hard.spawnInternal(200), 0.5f);
  // Addresses are compared, so this very map must be returned, not one of equal content.
  EXPECT_EQ(&hard.itemDataTemplateMap(130), &BegMiniGameDifficult::difficultItemDataTemplateMap3);
  EXPECT_EQ(BegMiniGameDifficult::easyItemDataTemplateMap.size(), 4u);
}

TEST_F(BeggingGameTest, ResultsRateTheScoreAndPayTheLivesLeft) {
  using Rating = BegMiniGameFeedbackUIParam::Rating;
  // The list's element type is deduced from the first entry alone, so that one must spell out
  // std::tuple.
  for (const auto& [copper, yuanbao, rating] :
       {std::tuple{450, 0, Rating::初学}, {0, 5, Rating::妙手}, {1500, 0, Rating::巨匠}, {2000, 10, Rating::宗师}}) {
    EXPECT_EQ(BegMiniGameDifficult::GetRating(copper, yuanbao, 3).rating, rating) << copper << " " << yuanbao;
  }
  const int copper = ItemManager::Instance().copper();
  const int yuanbao = ItemManager::Instance().GetCount(2);
  BegMiniGameFeedbackUIParam result = BegMiniGameDifficult::GetRating(650, 0, 3);
  result.firstGet = true;
  // Opening the screen pays without a tap, so the purse is read beforehand: 650 caught and 300 for
  // three lives make 950, while the record keeps 650.
  Open<BegMiniGameFeedbackUI>(result);
  EXPECT_EQ(ItemManager::Instance().copper(), copper + 950);
  EXPECT_EQ(ItemManager::Instance().GetCount(2), yuanbao);
  EXPECT_EQ(games.begMiniGame().history_tongbi_max(), 650);
  EXPECT_TRUE(Sees("650+300"));
}

}  // namespace
}  // namespace qelmara

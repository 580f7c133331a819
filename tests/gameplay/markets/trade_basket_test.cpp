/*
 * Fills trade baskets and settles them against one market area. A TradeSession marks purchases and
 * sales unit by unit, moving the price it shows with each, and works out cost, revenue, action
 * points and missing bag slots. TradeProtocol then settles the basket as one sum between purse and
 * fund pool, or refuses it and leaves goods, stock and points alone. A session is created after
 * the bag and pool are set up, and a new one is made for each further trade. The last test raises
 * the market itself by a level.
 */
#include "config/tables/tb_item.h"
#include "config/tables/tb_trade_area.h"
#include "core/global_defines.h"
#include "core/text/emoji_helper.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "gameplay/markets/trade/trade_protocol.h"
#include "gameplay/markets/trade/trade_session.h"
#include "gameplay/roles/role_manager.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

using namespace economy;

constexpr int kArea = 1;
constexpr int kJade = 30002;  // a good that this market never lists

// A market on the player's land, so no tax, whose red rice sells at its base price of 100.
class TradeBasketTest : public EstateFixture {
 protected:
  TradeBasketTest() {
    AddRows<cfg::TbItem>({{.Id = kJade, .Name = "玉", .Type = cfg::ItemType::珍品, .MaxLimit = 1, .Price = {1, 200}}});
    market = Own(kMarket);
    SetRows<cfg::TbTradeArea>({{.Id = kArea, .MarketId = market}});
    msg::TradeAreaInfo& area = *trade.GetAreaInfo(kArea);
    area.set_fund_pool_remain(1000);
    msg::TradeGoodsState& rice = *area.add_goods_list();
    rice.set_item_id(kRedRice);
    rice.set_stock(20);
    // Each unit sold costs an action point, so the tests begin with the points full.
    RoleManager::Instance().ModifyAP(RoleManager::Instance().GetMaxAP());
  }

  // Units are added one by one so that each keeps its own purchase price; 0 marks a unit that was
  // not bought.
  void Hold(int itemId, int count, int buyPrice = 0) {
    for (int i = 0; i < count; ++i) items.AddItem(itemId, 1, true, buyPrice);
  }
  void SetFundPool(int copper) { trade.GetAreaInfo(kArea)->set_fund_pool_remain(copper); }
  std::vector<int> BuyPrices(const TradeSession& basket) {
    std::vector<int> prices;
    for (const auto& buy : basket.GetPendingBuyEntries()) prices.push_back(buy.BuyPrice);
    return prices;
  }

  TradeManager& trade = TradeManager::Instance();
  BuildUnitId market{};
};

TEST_F(TradeBasketTest, EachMarkedUnitMovesThePriceAndARevokeReturnsIt) {
  TradeSession basket = TradeSession::Create(kArea);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(basket.TryBuyOne(kRedRice));
  // Each unit marked adds 5% of the base price of 100, so the fourth would cost 115.
  EXPECT_THAT(BuyPrices(basket), testing::ElementsAre(100, 105, 110));
  EXPECT_EQ(basket.GetDisplayBuyPrice(kRedRice), 115);
  EXPECT_EQ(basket.GetMerchantDisplayCount(kRedRice), 17);
  EXPECT_EQ(basket.GetBagDisplayCount(kRedRice), 3);
  EXPECT_TRUE(basket.BagIsRevokeState(kRedRice));
  // While purchases of a good are pending, its row in the bag only takes them back; selling it in
  // the same basket is refused.
  EXPECT_FALSE(basket.TrySellOne(kRedRice));

  basket.RevokePendingBuys(kRedRice);
  EXPECT_EQ(basket.GetDisplayBuyPrice(kRedRice), 100);
  EXPECT_EQ(basket.GetMerchantDisplayCount(kRedRice), 20);
  EXPECT_FALSE(basket.HasAnyPending());

  // Each push is limited alone, so thirteen purchases and their revoke leave the price below where it began.
  for (int i = 0; i < 13; ++i) ASSERT_TRUE(basket.TryBuyOne(kRedRice));
  EXPECT_EQ(basket.GetDisplayBuyPrice(kRedRice), 160);
  basket.RevokeAll();
  EXPECT_EQ(basket.GetDisplayBuyPrice(kRedRice), 95);
}

TEST_F(TradeBasketTest, TheCheapestBoughtUnitIsSoldFirstAndAnUnboughtOneLast) {
  Hold(kRedRice, 1);
  Hold(kRedRice, 1, 90);
  Hold(kRedRice, 1, 60);
  TradeSession basket = TradeSession::Create(kArea);
  const TradeSession::BagPriceDisplay display = basket.GetBagPriceDisplay(kRedRice);
  EXPECT_EQ(display.sellReceive, 100);
  // The unit bought at 60 goes first: 100 less 60. The one bought at 90 would show only 10.
  EXPECT_EQ(display.profit, 40);

  basket.SellAll();
  EXPECT_EQ(basket.GetApCost(), 3);
  // Each sale lowers the price of the next by 5.
  EXPECT_EQ(basket.GetRawSellRevenue(), 100 + 95 + 90);
  // The rule holds the other way too: with sales of rice pending, its row at the merchant only
  // revokes. The bag row is gone because all three units are marked.
  EXPECT_FALSE(basket.TryBuyOne(kRedRice));
  EXPECT_TRUE(basket.MerchantIsRevokeState(kRedRice));
  EXPECT_FALSE(basket.CanShowBagRow(kRedRice));
}

TEST_F(TradeBasketTest, TheFundPoolCapsWhatTheMarketPaysAndPurchasesComeFromThePocket) {
  Hold(kRedRice, 5);
  SetFundPool(300);
  TradeSession selling = TradeSession::Create(kArea);
  for (int i = 0; i < 5; ++i) selling.TrySellOne(kRedRice);
  ASSERT_EQ(selling.GetRawSellRevenue(), 100 + 95 + 90 + 85 + 80);
  EXPECT_TRUE(selling.IsFundPoolInsufficient());
  // The five units are worth 450, but the pool pays no more than its 300. They are still handed
  // over in full, at five action points.
  EXPECT_EQ(selling.GetNetAmount(), 300);
  EXPECT_EQ(selling.GetPreviewFundPool(), 0);
  EXPECT_EQ(selling.GetApCost(), 5);

  const int copperBefore = items.copper();
  const int apBefore = RoleManager::Instance().ap();
  ASSERT_TRUE(TradeProtocol::SettleMarketTrade(&selling));
  EXPECT_EQ(items.copper(), copperBefore + 300);
  EXPECT_EQ(RoleManager::Instance().ap(), apBefore - 5);
  EXPECT_EQ(trade.GetAreaInfo(kArea)->fund_pool_remain(), 0);
  EXPECT_EQ(items.GetCount(kRedRice), 0);
  EXPECT_EQ(screen.lastTip(), "获得 300" + EmojiHelper::GetEmoji(1));

  items.AddItem(GlobalDefines::item_铜币_ID, 1000);
  TradeSession buying = TradeSession::Create(kArea);
  buying.TryBuyOne(kRedRice);
  buying.TryBuyOne(kJade);  // not listed: no stock, but its price look-up stays in the basket
  // A good that is not listed has the highest season markup, 6000 basis points: 200 becomes 320.
  EXPECT_EQ(buying.GetDisplayBuyPrice(kJade), 320);
  EXPECT_EQ(buying.GetNetAmount(), -buying.GetBuyCost());
  const int pay = buying.GetCopperNeedFromPocket();
  const int copper = items.copper();
  ASSERT_TRUE(TradeProtocol::SettleMarketTrade(&buying));
  EXPECT_EQ(items.copper(), copper - pay);
  // The bought unit remembers what was paid for it, which later decides the order of sale and the
  // profit shown.
  EXPECT_EQ(items.GetGoodsByType(cfg::ItemType::珍品).front().buyPrice, pay);
  // What the player pays does not refill the pool.
  EXPECT_EQ(trade.GetAreaInfo(kArea)->fund_pool_remain(), 0);
  // Settling writes the basket's goods back to the area, so the mere price look-up leaves an entry
  // with no stock.
  const msg::TradeGoodsState* jade = trade.GetGoodsState(kArea, kJade);
  ASSERT_NE(jade, nullptr);
  EXPECT_EQ(jade->stock(), 0);
  EXPECT_EQ(jade->season_bias_bp(), 6000);
  // Units sold to the market do not join its stock: the five sold above left it at 20, and one
  // purchase takes it to 19.
  EXPECT_EQ(trade.GetGoodsState(kArea, kRedRice)->stock(), 19);
}

// One basket settles as one sum: what is sold pays first for what is bought, and the pool pays only what is left.
TEST_F(TradeBasketTest, ASaleInABasketOfLargerPurchasesLeavesThePoolWhole) {
  Hold(kJade, 2);
  items.AddItem(GlobalDefines::item_铜币_ID, 1000);
  TradeSession mixed = TradeSession::Create(kArea);
  ASSERT_TRUE(mixed.TrySellOne(kJade));
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(mixed.TryBuyOne(kRedRice));
  const int revenue = mixed.GetRawSellRevenue();
  const int cost = mixed.GetBuyCost();
  // The purchases must outweigh the sale here. The sale then only lowers what the purse pays, and
  // the pool is not touched.
  ASSERT_LT(revenue, cost);
  EXPECT_EQ(mixed.GetPreviewFundPool(), 1000);
  int copper = items.copper();
  ASSERT_TRUE(TradeProtocol::SettleMarketTrade(&mixed));
  EXPECT_EQ(items.copper(), copper - (cost - revenue));
  EXPECT_EQ(trade.GetAreaInfo(kArea)->fund_pool_remain(), 1000);

  TradeSession selling = TradeSession::Create(kArea);
  ASSERT_TRUE(selling.TrySellOne(kJade));
  ASSERT_TRUE(selling.TrySellOne(kRedRice));
  // Nothing is bought this time, so the pool pays the whole revenue and shrinks by as much.
  const int net = selling.GetRawSellRevenue() - selling.GetBuyCost();
  ASSERT_GT(net, 0);
  copper = items.copper();
  ASSERT_TRUE(TradeProtocol::SettleMarketTrade(&selling));
  EXPECT_EQ(items.copper(), copper + net);
  EXPECT_EQ(trade.GetAreaInfo(kArea)->fund_pool_remain(), 1000 - net);
}

TEST_F(TradeBasketTest, ASettlementIsRefusedWithoutChangingAnything) {
  EXPECT_FALSE(TradeProtocol::SettleMarketTrade(nullptr));
  TradeSession basket = TradeSession::Create(kArea);
  EXPECT_FALSE(TradeProtocol::SettleMarketTrade(&basket));
  EXPECT_EQ(screen.lastTip(), "没有可确认的交易");

  // An empty purse refuses the purchase: no rice arrives and the stock stays at 20.
  items.ForceRemoveCopper(items.copper());
  basket.TryBuyOne(kRedRice);
  EXPECT_FALSE(TradeProtocol::SettleMarketTrade(&basket));
  EXPECT_EQ(items.GetCount(kRedRice), 0);
  EXPECT_EQ(trade.GetGoodsState(kArea, kRedRice)->stock(), 20);

  Hold(kRedRice, 1);
  // With no action points left a sale is refused, and the rice stays in the bag.
  RoleManager::Instance().ModifyAP(-RoleManager::Instance().ap());
  TradeSession selling = TradeSession::Create(kArea);
  selling.TrySellOne(kRedRice);
  EXPECT_FALSE(TradeProtocol::SettleMarketTrade(&selling));
  EXPECT_EQ(items.GetCount(kRedRice), 1);
}

TEST_F(TradeBasketTest, ABagTooSmallForThePurchasesIsRefusedUntilItsPagesAreBought) {
  items.AddItem(GlobalDefines::item_铜币_ID, 100000);
  Hold(kRedRice, 14);  // one page of 15 slots, one left
  TradeSession basket = TradeSession::Create(kArea);
  basket.TryBuyOne(kRedRice);
  EXPECT_EQ(basket.GetBagSlotShortfall(), 0);
  basket.TryBuyOne(kRedRice);
  EXPECT_EQ(basket.GetBagSlotShortfall(), 1);
  // One more page costs 15 of item 2, however few of its slots are missing.
  EXPECT_EQ(basket.GetExpandCost(), (cfg::ItemPrice{2, 15}));
  EXPECT_FALSE(TradeProtocol::SettleMarketTrade(&basket));
  EXPECT_EQ(screen.lastTip(), "背包空间不足");

  for (int i = 0; i < 15; ++i) basket.TryBuyOne(kRedRice);
  // 14 held and 17 marked need 31 slots. With 15 open, 16 are missing, which takes two pages of
  // 15.
  EXPECT_EQ(basket.GetBagSlotShortfall(), 16);
  EXPECT_EQ(basket.GetExpandTimesNeeded(), 2);
  EXPECT_FALSE(TradeProtocol::ExpandTreasureBagForTrade(&basket));
  // A refused expansion opens no page, not even a part of those needed.
  EXPECT_EQ(items.GetGoodsUnlockCount(cfg::ItemType::珍品), 15);

  // Two pages at 15 each. They open 30 slots, 45 in all, so the 31 units fit.
  items.AddItem(GlobalDefines::item_元宝_ID, 30);
  ASSERT_TRUE(TradeProtocol::ExpandTreasureBagForTrade(&basket));
  EXPECT_EQ(screen.lastTip(), "已扩充珍品格 30 格");
  EXPECT_EQ(basket.GetBagSlotShortfall(), 0);
  EXPECT_TRUE(TradeProtocol::SettleMarketTrade(&basket));
  EXPECT_EQ(items.GetCount(kRedRice), 31);
}

TEST_F(TradeBasketTest, AMarketOnAnotherClansLandCanBeRaisedToItsTopLevel) {
  Family& rival = MakeRivalClan();
  const BuildUnitId theirs = AddBuilding(&rival, kMarket, {.level = 2}).unitId();
  // Points the area at the rival's market instead of the fixture's own, so the upgrade is paid for
  // on land that is not the player's.
  SetRows<cfg::TbTradeArea>({{.Id = kArea, .MarketId = theirs}});
  items.AddItem(GlobalDefines::item_铜币_ID, 200);
  const int copper = items.copper();

  ASSERT_EQ(TradeProtocol::UpgradeMarketRefusal(kArea), std::nullopt);
  ASSERT_TRUE(TradeProtocol::UpgradeMarket(kArea));
  // Level 2 rises to 3, the top level here, so a further upgrade is refused with a reason.
  EXPECT_EQ(LevelOf(theirs), 3);
  EXPECT_EQ(items.copper(), copper - 200);
  EXPECT_EQ(TradeProtocol::UpgradeMarketRefusal(kArea), "已达最高等级");
  EXPECT_FALSE(TradeProtocol::UpgradeMarket(kArea));
  EXPECT_EQ(screen.lastTip(), "已达最高等级");
  EXPECT_FALSE(TradeProtocol::UpgradeMarket(99));
  EXPECT_EQ(screen.lastTip(), "交易区不存在");
}

}  // namespace
}  // namespace qelmara

/*
 * Tests trading at the clan's home market, from the basket on the trade screen to the copper,
 * stock and bag slots it changes. Most tests fill the basket with taps, compare the net sum shown
 * with the managers, and confirm or cancel. Others tap fixed screen points to prove that rows do
 * not move under the finger. The last one reaches the market from the map and from an order that
 * lacks goods.
 */
#include <fmt/ranges.h>
#include "config/tables/tb_tb_industry_order.h"
#include "config/tables/tb_trade_area.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/buildings/orders/industry_order_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/markets/trade/trade_component.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "gameplay/roles/role_manager.h"
#include "messages/court/affair_module.h"
#include "messages/economy/trade.h"
#include "support/test_tables.h"
#include "support/ui/map_points.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/map/camera/camera_utils.h"
#include "ui/screens/estate_economy/markets/market_main_ui.h"
#include "ui/screens/estate_economy/markets/market_trade_ui.h"
#include "views/market_main_ui_view.h"
#include "views/market_trade_ui_view.h"

namespace qelmara {
namespace {

constexpr int kCopper = 1;
constexpr int kTea = 30004;  // 龙凤团茶, which the home market does not stock

// Reads a leading sign too, so a net of "-120" gives -120. Text that does not begin with a number
// makes stoi throw.
int Number(const TextPro& text) { return std::stoi(text.plainText()); }

class MarketScreensTest : public ScreenTest {
 protected:
  MarketScreensTest() { Launch(); }

  // Dereferences the lookup without a check, so the clan's centre must lie inside a trade area.
  const cfg::TradeArea& HomeArea() const { return *TradeComponent::GetTradeAreaByPos(clan.centerPos()); }
  MarketTradeUI& OpenTrade() { return Open<MarketTradeUI>({.areaId = HomeArea().Id}); }
  // A tip rises over the footer, so it is read and then waited out.
  void ExpectTip(std::string_view words) {
    Wait(0.2f);
    // On failure the message lists all visible texts, which shows what appeared instead of the
    // tip.
    EXPECT_TRUE(Sees(words)) << fmt::format("{}", fmt::join(VisibleTexts(), " | "));
    Wait(3);
  }
  // Looks the screen up on each call, so tests can close and reopen it without holding an old
  // view. It must be open when this is called.
  MarketTradeUIView& View() { return UIManager::Instance().GetUI<MarketTradeUI>()->uiView(); }
  ItemManager& items = ItemManager::Instance();
  // Members are initialized in order of declaration and before the constructor body, so the world
  // starts after items is bound and before Launch() runs.
  Family& clan = StartNewWorld();
};

TEST_F(MarketScreensTest, ATradeChargesAndPaysExactlyWhatTheScreenShowed) {
  items.AddItem(kCopper, 5000);
  OpenTrade();
  // Read before the tap, as the price that the trade must then charge to the coin.
  const int shownPrice = Number(View().goTradeGoodsBox[0].textp道具价格);
  Tap(UIDefines::MarketTradeUI, "btnp买入");
  // The net sum is seen from the player's side: buying makes it negative, selling gives it a plus
  // sign.
  EXPECT_EQ(Number(View().textp净额), -shownPrice);

  int copper = items.copper();
  Tap(UIDefines::MarketTradeUI, "btnp确认交易");
  EXPECT_EQ(items.copper(), copper - shownPrice);
  // Exactly one stack is required, so front() below is sure to be the piece just bought.
  ASSERT_EQ(items.GetGoodsByType(cfg::ItemType::珍品).size(), 1u);
  EXPECT_EQ(items.GetGoodsByType(cfg::ItemType::珍品).front().buyPrice, shownPrice);

  // What it bought it sells back at the price the bag row shows, its tax taken and its own push undone.
  const int sellPrice = std::stoi(View().goTradeBagBox[0].textp道具价格.plainText());
  // Taken after the purchase, so the difference checked later is the cost of the sale alone.
  const int ap = RoleManager::Instance().ap();
  Tap(UIDefines::MarketTradeUI, "btnp卖出");
  EXPECT_EQ(View().textp净额.plainText(), "+" + std::to_string(sellPrice));
  EXPECT_TRUE(Sees("交易成功将消耗 1"));
  // Read again because the purchase has already changed the purse.
  copper = items.copper();
  Tap(UIDefines::MarketTradeUI, "btnp确认交易");
  EXPECT_EQ(items.copper(), copper + sellPrice);
  EXPECT_EQ(RoleManager::Instance().ap(), ap - 1);
  EXPECT_TRUE(items.GetGoodsByType(cfg::ItemType::珍品).empty());
  EXPECT_TRUE(Sees("行囊中没有珍品"));
}

TEST_F(MarketScreensTest, TheBasketRefusesWhatThePurseCannotPayOrTheBagCannotHold) {
  // With an empty purse, any priced basket is more than the player can pay.
  items.ForceRemoveCopper(items.copper());
  OpenTrade();
  Tap(UIDefines::MarketTradeUI, "btnp确认交易");
  ExpectTip("请先选择要交易的货物");

  // Kept to show that a cancelled trade leaves the market's stock as it was.
  const int stock = TradeManager::Instance().GetAreaInfo(HomeArea().Id)->goods_list(0).stock();
  Tap(UIDefines::MarketTradeUI, "btnp全部买入");
  Tap(UIDefines::MarketTradeUI, "btnp确认交易");
  EXPECT_TRUE(Sees("铜币不足，是否消耗"));
  TapText("取消");
  Wait(3);
  EXPECT_TRUE(items.GetGoodsByType(cfg::ItemType::珍品).empty());
  EXPECT_EQ(TradeManager::Instance().GetAreaInfo(HomeArea().Id)->goods_list(0).stock(), stock);

  // A full bag: the screen offers to buy room, and settles nothing until confirmed again.
  UIManager::Instance().Close<MarketTradeUI>();
  Step();
  // Plenty of copper, so that room in the bag is the only thing lacking.
  items.AddItem(kCopper, 100000);
  const int slots = items.GetGoodsUnlockCount(cfg::ItemType::珍品);
  // Each tea takes a slot of its own, so this loop fills the bag and the next purchase is short by
  // one.
  for (int i = 0; i < slots; ++i) items.AddItem(kTea, 1);
  OpenTrade();
  Tap(UIDefines::MarketTradeUI, "btnp买入");
  const int copper = items.copper();
  Tap(UIDefines::MarketTradeUI, "btnp确认交易");
  EXPECT_TRUE(Sees("背包空间不足（缺 1 格），是否消耗15"));
  // Agreeing to expand without the 元宝 to pay for it leads to a second offer. Declining that one
  // must leave both the slots and the copper untouched.
  TapText("确定");
  EXPECT_TRUE(Sees("元宝不足，是否观看广告获得元宝奖励"));
  TapText("取消");
  Wait(3);
  EXPECT_FALSE(Sees("已扩充珍品格"));
  EXPECT_EQ(items.GetGoodsUnlockCount(cfg::ItemType::珍品), slots);
  EXPECT_EQ(items.copper(), copper);

  items.AddItem(2, 15);
  // The basket has outlived the refusals, so the purchase is confirmed again without being picked
  // anew.
  Tap(UIDefines::MarketTradeUI, "btnp确认交易");
  TapText("确定");
  ExpectTip("已扩充珍品格 15 格");
  // Expanding the bag does not carry out the trade. Copper falls only at the next confirmation,
  // which puts one more piece beside the teas: slots + 1.
  EXPECT_EQ(items.copper(), copper);
  Tap(UIDefines::MarketTradeUI, "btnp确认交易");
  EXPECT_LT(items.copper(), copper);
  EXPECT_EQ(static_cast<int>(items.GetGoodsByType(cfg::ItemType::珍品).size()), slots + 1);
}

TEST_F(MarketScreensTest, BagRowsKeepTheirPlacesWhileMarkedAndAHeaderSortsAgain) {
  for (const int id : {40001, 40003, 40005}) items.AddItem(id, 1);
  OpenTrade();
  const auto names = [this] {
    std::vector<std::string> shown;
    for (int i = 0; i < View().goTradeBagBox.usedCount(); ++i)
      shown.push_back(View().goTradeBagBox[i].textp道具名称.plainText());
    return shown;
  };
  // The goods marked for sale are those whose shelf row offers to take them back.
  const auto onSale = [this] {
    std::vector<std::string> marked;
    for (int i = 0; i < View().goTradeGoodsBox.usedCount(); ++i) {
      if (View().goTradeGoodsBox[i].btnp撤销.activeSelf())
        marked.push_back(View().goTradeGoodsBox[i].textp道具名称.plainText());
    }
    return marked;
  };
  EXPECT_THAT(names(), testing::ElementsAre("端砚", "金步摇", "青瓷梅瓶"));
  // The finger stays where the rows first stood: selling a row's last unit must not slide the next good under it.
  const Vec2 second = View().goTradeBagBox[1].btnp卖出.screenRect().center();
  // Both points are measured before the first tap. Measuring the third row afterwards would hide a
  // shift of the rows.
  const Vec2 third = View().goTradeBagBox[2].btnp卖出.screenRect().center();
  TapAt(second);
  TapAt(third);
  EXPECT_THAT(names(), testing::ElementsAre("端砚", "金步摇", "青瓷梅瓶"));
  EXPECT_THAT(onSale(), testing::UnorderedElementsAre("金步摇", "青瓷梅瓶"));
  // The emptied row stays in the list with a count of 0 instead of disappearing.
  EXPECT_EQ(View().goTradeBagBox[1].textp道具数量.plainText(), "0");
  EXPECT_TRUE(View().goTradeGoodsBox.Find([](const auto& row) { return row.textp道具名称.plainText() == "金步摇"; }));

  // A second tap on an emptied row takes its sale back instead of selling what lies below it.
  TapAt(second);
  EXPECT_THAT(onSale(), testing::ElementsAre("青瓷梅瓶"));
  EXPECT_EQ(View().goTradeBagBox[1].textp道具数量.plainText(), "1");

  Tap(UIDefines::MarketTradeUI, "btnp售价");
  // Kept so that undoing the sales can be compared with this exact order.
  const std::vector<std::string> rising = names();
  EXPECT_THAT(rising, testing::UnorderedElementsAre("端砚", "金步摇", "青瓷梅瓶"));
  // Compares neighbours and allows equal prices, since goods of the same price may stand in either
  // order.
  for (int i = 1; i < View().goTradeBagBox.usedCount(); ++i)
    EXPECT_LE(Number(View().goTradeBagBox[i - 1].textp道具价格), Number(View().goTradeBagBox[i].textp道具价格));
  // Undoing everything clears the marks but must not bring back the order from before the sort.
  Tap(UIDefines::MarketTradeUI, "btnp全部撤销");
  EXPECT_EQ(names(), rising);
  EXPECT_THAT(onSale(), testing::IsEmpty());
}

TEST_F(MarketScreensTest, BuyingAGoodsLastStockKeepsItsShelfRowInPlace) {
  // Enough copper to keep the purse out of the matter, as the test buys the whole stock of a good.
  items.AddItem(kCopper, 1000000);
  OpenTrade();
  // A second row is needed, or there would be no good below that could slide up.
  ASSERT_GE(View().goTradeGoodsBox.usedCount(), 2);
  const std::string first = View().goTradeGoodsBox[0].textp道具名称.plainText();
  const int stock = Number(View().goTradeGoodsBox[0].textp道具数量);
  const Vec2 buy = View().goTradeGoodsBox[0].btnp买入.screenRect().center();
  // One tap buys one unit. With a stock of 3 the row counts 3, 2, 1, 0 and the next tap at the
  // same point returns all three at once.
  for (int i = 0; i < stock; ++i) TapAt(buy);
  EXPECT_EQ(View().goTradeGoodsBox[0].textp道具名称.plainText(), first);
  EXPECT_EQ(Number(View().goTradeGoodsBox[0].textp道具数量), 0);
  // Saved before the purchase is taken back, so the last check can show that the full basket did
  // cost something.
  const int net = Number(View().textp净额);
  TapAt(buy);  // takes the purchase back rather than buying the good below
  EXPECT_EQ(Number(View().goTradeGoodsBox[0].textp道具数量), stock);
  EXPECT_EQ(Number(View().textp净额), 0);
  EXPECT_LT(net, 0);
}

TEST_F(MarketScreensTest, TheMarketOnTheMapAndAnOrdersJumpOpenTheMarketAndItsTrade) {
  const PlayingWorld world(*this);
  const cfg::TradeArea& area = *TradeComponent::GetTradeAreaByPos(world.clan().centerPos());
  const Cell market = BuildManager::Instance().GetBuild(area.MarketId)->pos();
  // The camera must have arrived before the cell is turned into a screen point, because that point
  // depends on the view.
  CameraUtils::CameraFocus(market);
  Wait(1);
  TapAt(ScreenPointOf(market));
  Wait(0.5f);
  ASSERT_TRUE(IsShown<MarketMainUI>());
  EXPECT_TRUE(Sees(area.Name));
  EXPECT_TRUE(Sees("占据状态："));
  Tap(UIDefines::MarketMainUI, "btnp物资交易");
  EXPECT_TRUE(IsShown<MarketTradeUI>());
  // Both screens are closed so that finding the market open at the end proves the order's jump
  // opened it.
  UIManager::Instance().Close<MarketTradeUI>();
  UIManager::Instance().Close<MarketMainUI>();
  Step();

  // An order short of a good that a market sells offers the way there.
  const msg::TradeAreaInfo* info = TradeManager::Instance().GetAreaInfo(area.Id);
  ASSERT_NE(info, nullptr);
  // A good with stock left is needed, as the offer to go there depends on a market selling it.
  const auto sold = std::ranges::find_if(info->goods_list(), [](const auto& goods) { return goods.stock() > 0; });
  ASSERT_NE(sold, info->goods_list().end());
  // Asks for one more than the clan holds, so it cannot be met whatever the world starts with:
  // holding 0 it asks for 1, holding 4 it asks for 5.
  const cfg::IndustryOrder order{
      .Id = 990001,
      .Name = "急单",
      .IssuerType = cfg::OrderIssuerType::朝廷,
      .Requirements = {{sold->item_id(), ItemManager::Instance().GetCount(sold->item_id()) + 1}},
      .DeadlineTurns = 3};
  AddRows<cfg::TbTbIndustryOrder>({order});
  IndustryOrderManager& orders = IndustryOrderManager::Instance();
  orders.AddOrder(order, 0);
  // Takes the last active order, which is the one just added at the end of the list.
  IndustryOrderProtocol::TryCompleteFromUI(orders.ActiveOrders()->rbegin()->instance_id());
  // The prompt is given two steps to appear, and the tap on 确定 depends on it.
  Step(2);
  ASSERT_TRUE(Sees("珍品不足，请问是否前往市场购买？"));
  TapText("确定");
  Step(3);
  EXPECT_TRUE(IsShown<MarketMainUI>());
  Tap(UIDefines::MarketMainUI, "btnp等级提示");
  EXPECT_TRUE(Sees("提升集市等级可提高本市季资金池上限。"));
}

}  // namespace
}  // namespace qelmara

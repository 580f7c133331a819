/*
 * Drives the affair screen by taps in a launched game and checks how orders are listed, filled,
 * refused for want of goods, and hidden when the tab changes. The fixture clears the orders the
 * new world came with, so the rows a test reads are those it added itself. Orders go in before the
 * screen is opened; afterwards goods and market stock are changed straight in the managers' shared
 * state, and a step or a tap makes the screen take notice. Tips and dialogs land in the recorder,
 * through which a test also presses their buttons.
 */
#include "ui/screens/news_events_court/affair_main_ui.h"
#include "config/config_table.h"
#include "config/tables/tb_tb_industry_order.h"
#include "core/global_defines.h"
#include "engine/widgets/text.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "messages/court/affair_module.h"
#include "support/recorders/notify_recorder.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "ui/framework/red_dot/red_dot_component.h"
#include "views/affair_main_ui_view.h"

namespace qelmara {
namespace {

constexpr int kCourtOrder = 1;     // 采办名米: one 胭脂米
constexpr int kFamilyOrder = 101;  // 喜宴名米: one 胭脂米
constexpr int kRouge = 30001;

class AffairMainUITest : public ScreenTest {
 protected:
  AffairMainUITest() {
    StartNewWorld();
    // The members below are initialised before this body runs, so the game is already launched and
    // the recorder in place when the new world starts.
    IndustryOrderManager& orders = IndustryOrderManager::Instance();
    std::vector<int> existing;
    // The ids are gathered first, so the list is not being walked while RemoveOrder takes entries
    // out of it.
    for (const auto& order : *orders.ActiveOrders()) existing.push_back(order.instance_id());
    for (const int id : existing) orders.RemoveOrder(id);
    // Relies on the new world holding at least one NPC family, since front() has no answer for an
    // empty list.
    neighbour = FamilyManager::Instance().GetNpcFamilies().front();
  }

  // The template must exist in the table, because the lookup is dereferenced unchecked. An issuer
  // of 0 names no family, which is how the court's orders are added here.
  void AddOrder(int templateId, FamilyId issuer = 0) {
    IndustryOrderManager::Instance().AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(templateId), issuer);
  }
  AffairMainUI& screen() { return *UIManager::Instance().GetUI<AffairMainUI>(); }
  AffairOrderBoxView& Row(int index) { return screen().uiView().goAffairOrderBox[index]; }
  // Every market's stock of one good.
  static void SetStock(int itemId, int stock) {
    for (msg::TradeAreaInfo& area : *TradeManager::Instance().Module().mutable_area_list()) {
      for (msg::TradeGoodsState& goods : *area.mutable_goods_list()) {
        // Markets that do not list the good are left alone: no entry is added for them.
        if (goods.item_id() == itemId) goods.set_stock(stock);
      }
    }
  }
  static bool Lit(RedDotComponent& badge) { return badge.GetNode("redDotGo")->activeSelf(); }
  int orderCount() const { return IndustryOrderManager::Instance().ActiveOrders()->size(); }

  // Launching from a member's constructor fixes the order: after the ScreenTest base is built,
  // before notify is constructed. Moving it below notify would let the launch come after the
  // recorder.
  struct Launched {
    explicit Launched(TapDriver& driver) { driver.Launch(); }
  } launched{*this};
  NotifyRecorder notify;
  Family* neighbour = nullptr;
};

TEST_F(AffairMainUITest, RowsShowTheIssuerWhatIsAskedAndTheCourtsThreat) {
  AddOrder(kCourtOrder);
  AddOrder(kFamilyOrder, neighbour->familyId());
  Open<AffairMainUI>();

  EXPECT_TRUE(screen().uiView().btnp订单.GetBool("selected"));
  EXPECT_EQ(screen().uiView().goAffairOrderBox.usedCount(), 2);
  EXPECT_FALSE(screen().uiView().go无订单.activeSelf());
  // Rows follow the order of the AddOrder calls, so the court's is 0 and the neighbour's is 1.
  AffairOrderBoxView& court = Row(0);
  EXPECT_EQ(court.textp任务名称.text(), "采办名米");
  EXPECT_EQ(court.textp任务方名称.text(), "朝廷");
  EXPECT_TRUE(court.go朝廷惩罚提示.activeSelf());
  EXPECT_FALSE(court.btnp任务方.interactable());
  EXPECT_EQ(court.textp剩余完成时间.text(), "剩余完成：8 年");
  EXPECT_TRUE(court.textp任务需求.text().starts_with("需要：1"));

  AffairOrderBoxView& family = Row(1);
  EXPECT_EQ(family.textp任务方名称.text(), neighbour->name() + "氏世家");
  EXPECT_FALSE(family.go朝廷惩罚提示.activeSelf());
  EXPECT_TRUE(family.btnp任务方.interactable());
  ASSERT_TRUE(screen().TryGetCourtOrderBoxRect().has_value());

  // The neighbour's own screen is opened over the map.
  Tap(family.btnp任务方);
  EXPECT_FALSE(IsShown<AffairMainUI>());
}

// At the cap of a clan's standing a court order gives the cap's words in place of its prestige: after two goods and
// pills of two kinds, on one line, they ran past the card. They take a line of their own, at the page's own size.
TEST_F(AffairMainUITest, ACourtOrdersLineAtThePrestigeCapKeepsWithinItsCard) {
  const cfg::IndustryOrder* longest = nullptr;
  for (const cfg::IndustryOrder& row : Table<cfg::TbTbIndustryOrder>().DataList()) {
    const auto size = [](const cfg::IndustryOrder& order) {
      return order.Requirements.size() + order.RewardItems.size();
    };
    // Without a prestige reward there would be nothing for the cap's words to replace. Among the
    // rest the row with most entries wins: two requirements and two reward items count 4 and beat
    // a row of 3, while a tie keeps the earlier row.
    if (row.IssuerType == cfg::OrderIssuerType::朝廷 && row.RewardInfluence > 0 &&
        (longest == nullptr || size(row) > size(*longest))) {
      longest = &row;
    }
  }
  ASSERT_NE(longest, nullptr);
  AddOrder(longest->Id);
  Family& clan = *FamilyManager::Instance().myFamily();
  // Below the top, where the cap's words are the longest.
  clan.SetFamilyLevelId(GlobalDefines::TIER_望族);
  // The level is set beforehand, so the cap reached here and the words read next belong to the
  // same level.
  FamilyManager::Instance().ModifyPlayerInfluence(clan.GetInfluenceCap());
  const std::string cap = clan.DescribeInfluenceCap();
  // Any text ends with an empty string, so without this check the ends_with below could pass while
  // proving nothing.
  ASSERT_FALSE(cap.empty());
  Open<AffairMainUI>();

  const engine::Text& line = Row(0).textp任务需求;
  ASSERT_TRUE(line.plainText().ends_with(cap));
  // Shrinking the letters would also keep them inside the card, so the size is held to a minimum
  // as well.
  EXPECT_GE(line.smallestCharacterSize(), 34) << line.plainText();
  const Rect box = line.screenRect();
  for (int i = 0; i < line.characterCount(); ++i) {
    if (!line.IsCharacterVisible(i)) continue;
    const Rect glyph = line.CharacterScreenRect(i);
    // One unit of overrun is tolerated: with the box ending at 500, a glyph ending at 501 passes
    // and one at 502 fails.
    EXPECT_LE(glyph.xMax(), box.xMax() + 1) << "character " << i << " runs past the card";
    EXPECT_GE(glyph.y, box.y - 1) << "character " << i << " falls onto the years left";
  }
  EXPECT_GT(line.lineCount(), 1);
}

TEST_F(AffairMainUITest, AFilledOrderLeavesTheListAndPays) {
  AddOrder(kCourtOrder);
  Open<AffairMainUI>();
  EXPECT_FALSE(Lit(Row(0).reddot订单可完成));

  // The badge follows the storehouse while the list is shown.
  ItemProtocol::AddItem(kRouge, 1);
  Step();
  EXPECT_TRUE(Lit(Row(0).reddot订单可完成));

  // The tap only asks; the order is filled and the rice taken once the dialog is confirmed.
  Tap(Row(0).btnp完成);
  ASSERT_TRUE(notify.notify.has_value());
  EXPECT_EQ(notify.notify->title, "提示");
  notify.Press("确定");
  Step();
  EXPECT_EQ(orderCount(), 0);
  EXPECT_EQ(ItemManager::Instance().GetCount(kRouge), 0);
  // The court pays the rice back at its list price.
  EXPECT_EQ(notify.lastTip(), "订单完成，获得20威望,840<sprite name=Emoji_1>");
  EXPECT_TRUE(screen().uiView().go无订单.activeSelf());
}

TEST_F(AffairMainUITest, MissingGoodsOfferAMarketThatSellsThem) {
  AddOrder(kCourtOrder);
  Open<AffairMainUI>();
  // With no stock in any market there is nowhere to send the player, so a tip is expected and no
  // dialog.
  SetStock(kRouge, 0);
  Tap(Row(0).btnp完成);
  EXPECT_EQ(notify.lastTip(), "珍品不足");
  EXPECT_FALSE(notify.notify.has_value());

  SetStock(kRouge, 2);
  Tap(Row(0).btnp完成);
  ASSERT_TRUE(notify.notify.has_value());
  EXPECT_EQ(notify.notify->content, "珍品不足，请问是否前往市场购买？");
  notify.Press("确定");
  Step();
  EXPECT_FALSE(IsShown<AffairMainUI>());
  // Going to market does not fill or drop the order; it is still there to come back to.
  EXPECT_EQ(orderCount(), 1);
}

TEST_F(AffairMainUITest, AVanishedNeighbourLeadsNowhere) {
  // The id is meant to match no family, so the row falls back to a general name and its button has
  // no screen to open.
  AddOrder(kFamilyOrder, 987654);
  Open<AffairMainUI>();
  EXPECT_EQ(Row(0).textp任务方名称.text(), "邻族世家");
  Tap(Row(0).btnp任务方);
  EXPECT_TRUE(IsShown<AffairMainUI>());
}

TEST_F(AffairMainUITest, TheTabsSwitchBetweenOrdersAndOpportunities) {
  Open<AffairMainUI>();
  auto& view = screen().uiView();
  EXPECT_TRUE(view.go无订单.activeSelf());
  EXPECT_TRUE(view.btnp订单.GetBool("selected"));

  Tap(UIDefines::AffairMainUI, "btnp机缘");
  // Read through a fresh lookup and through the reference taken before the tap: switching tabs
  // must keep the same view.
  EXPECT_TRUE(screen().uiView().btnp机缘.GetBool("selected"));
  EXPECT_TRUE(view.btnp机缘.GetBool("selected"));
  EXPECT_TRUE(view.go无委托.activeSelf());
  EXPECT_FALSE(view.go无订单.activeSelf());
  EXPECT_FALSE(view.scroll订单.activeSelf());
  EXPECT_FALSE(screen().TryGetCourtOrderBoxRect().has_value());

  screen().SwitchToOrderTabForGuide();
  EXPECT_TRUE(screen().uiView().btnp订单.GetBool("selected"));
  Tap(UIDefines::AffairMainUI, "btnpClose");
  EXPECT_FALSE(IsShown<AffairMainUI>());

  // The screen was last closed on the orders tab, so landing on the other one comes from the
  // argument and not from a remembered choice.
  Open<AffairMainUI>({.openOpportunityTab = true});
  EXPECT_TRUE(screen().uiView().btnp机缘.GetBool("selected"));
}

}  // namespace
}  // namespace qelmara

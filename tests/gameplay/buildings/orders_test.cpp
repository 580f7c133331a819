#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "config/config_helper.h"
#include "config/tables/tb_family_influence.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_joyful_brief.h"
#include "config/tables/tb_tb_industry_order.h"
#include "config/tables/tb_trade_area.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/buildings/orders/industry_order_protocol.h"
#include "gameplay/buildings/orders/industry_order_ui_text.h"
#include "gameplay/lineage/news/joyful_brief_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "gameplay/roles/role_manager.h"
#include "messages/court/affair_module.h"
#include "messages/economy/trade.h"
#include "messages/save/main.h"
#include "support/recorders/log_capture.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

using namespace economy;
using cfg::OrderIssuerType;

constexpr int kCourtGrain = 1, kCourtFree = 2, kRiceDeal = 101, kRedRiceDeal = 102;
// The life story that the content gives a member wounded by a lapsed court order.
constexpr int kLapseWoundStory = 210271;

class OrdersTest : public EstateFixture {
 protected:
  OrdersTest() {
    SetRows<cfg::TbTrait>({{.Id = GlobalDefines::特质_身受重伤, .Name = "身受重伤"}});
    AddRows<cfg::TbItem>(
        {{.Id = kRice, .Name = "稻谷", .Type = cfg::ItemType::物资, .MaxLimit = 99, .Price = {1, 120}},
         {.Id = kMilled, .Name = "精米", .Type = cfg::ItemType::物资, .MaxLimit = 99, .Price = {1, 45}}});
    SetRows<cfg::TbTbIndustryOrder>({
        {.Id = kCourtGrain,
         .Name = "征纳秋粮",
         .IssuerType = OrderIssuerType::朝廷,
         .Requirements = {{kRice, 4}},
         .DeadlineTurns = 2,
         .MinTurn = 1,
         .RewardInfluence = 30},
        {.Id = kCourtFree, .IssuerType = OrderIssuerType::朝廷, .Requirements = {{kRice, 1}}, .MinTurn = 50},
        {.Id = kRiceDeal,
         .IssuerType = OrderIssuerType::世家,
         .Requirements = {{kRice, 3}, {kMilled, 2}},
         .DeadlineTurns = 3,
         .MinTurn = 1,
         .RewardItems = {{kRedRice, 1}}},
        {.Id = kRedRiceDeal,
         .IssuerType = OrderIssuerType::世家,
         .Requirements = {{kRedRice, 1}},
         .DeadlineTurns = 2,
         .MinTurn = 1},
    });
    GameTurnManager::Instance().SetTurn(5);
  }

  const msg::IndustryOrderActive& OnlyOrder() const {
    EXPECT_EQ(orders.ActiveOrders()->size(), 1);
    return orders.ActiveOrders()->at(0);
  }
  int WoundedCount() const {
    int wounded = 0;
    for (const RoleId id : player.aliveRoleList()) {
      wounded += RoleManager::Instance().GetRole(id)->HasTrait(GlobalDefines::特质_身受重伤);
    }
    return wounded;
  }

  IndustryOrderManager& orders = IndustryOrderManager::Instance();
};

TEST_F(OrdersTest, ACourtOrderCountsDownAndItsLapseWoundsAMemberAndBringsTheNext) {
  AddClanMember(player);
  orders.GameInit();
  const msg::IndustryOrderActive& order = OnlyOrder();
  // A new world's first order is left to the tutorial; later ones the year's news tells of, since a lapse wounds.
  const auto& news = JoyfulNewsManager::Instance().briefEntryList();
  EXPECT_TRUE(news.empty());
  EXPECT_EQ(order.instance_id(), 1);
  EXPECT_EQ(order.issuer_type(), static_cast<int>(OrderIssuerType::朝廷));
  EXPECT_EQ(order.remain_turns(), 2);

  orders.GameTurnEnd();
  EXPECT_EQ(orders.GetCourtOrderExpiringNextTurn(), &OnlyOrder());
  orders.GameTurnEnd();
  EXPECT_EQ(OnlyOrder().remain_turns(), 0);
  EXPECT_EQ(WoundedCount(), 0);

  GameTurnManager::Instance().SetTurn(7);
  orders.GameTurnStart();
  EXPECT_EQ(WoundedCount(), 1);
  // The year's news tells whom the lapse wounded, and for which order, then of the order that follows.
  ASSERT_EQ(news.size(), 2);
  EXPECT_EQ(news[0].type(), static_cast<int>(cfg::JoyfulBriefType::朝廷订单逾期));
  EXPECT_TRUE(RoleManager::Instance().GetRole(news[0].role_id())->HasTrait(GlobalDefines::特质_身受重伤));
  EXPECT_EQ(news[0].extra_name(), "征纳秋粮");
  // The news is the year's; the wound is told again each year after, so the life keeps its cause.
  const RoleBasic& wounded = *RoleManager::Instance().GetRole(news[0].role_id());
  const auto& life = wounded.MainInfo().chronicle_list();
  ASSERT_FALSE(life.empty());
  EXPECT_EQ(life.rbegin()->story().template_id(), kLapseWoundStory);
  EXPECT_EQ(news[1].type(), static_cast<int>(cfg::JoyfulBriefType::朝廷订单下达));
  EXPECT_TRUE(news[1].extra_name().starts_with("征纳秋粮|"));
  EXPECT_EQ(OnlyOrder().instance_id(), 2);  // the court's slot is filled again at once
  EXPECT_EQ(OnlyOrder().remain_turns(), 2);

  // The ids keep rising across a save.
  msg::GameMainData root;
  orders.Save(root);
  orders.Load(root);
  EXPECT_EQ(root.affair_module().industry_order_module().next_instance_id(), 3);
  ASSERT_NE(orders.GetOrder(2), nullptr);
}

// An order for goods that no node of the estate makes is told with where to buy them: a young clan otherwise met an
// order for ham with no word of the market until the year before it lapsed.
TEST_F(OrdersTest, TheNewsOfACourtOrderSaysWhereToBuyGoodsTheEstateDoesNotMake) {
  SetRows<cfg::TbTbIndustryOrder>({{.Id = kCourtGrain,
                                    .Name = "贡米",
                                    .IssuerType = OrderIssuerType::朝廷,
                                    .Requirements = {{kRedRice, 1}},
                                    .DeadlineTurns = 1,
                                    .MinTurn = 1,
                                    .RewardInfluence = 30}});
  // It names the markets that sell each such good now, or says that none does: the delivery goes only to the first
  // market that sells it, and a player who knew one market met an order that it never sold.
  SetRows<cfg::TbJoyfulBrief>({{.Id = 321,
                                .Type = cfg::JoyfulBriefType::朝廷订单下达,
                                .Variant = 1,
                                .Body = "朝廷发下订单「{event_name}」，可往集市购买。{where_sold}"}});
  SetRows<cfg::TbTradeArea>({{.Id = 1, .Name = "关陇"}, {.Id = 2, .Name = "江淮"}});
  msg::TradeModule& markets = TradeManager::Instance().Module();
  markets.clear_area_list();
  for (const int areaId : {1, 2}) markets.add_area_list()->set_area_id(areaId);
  msg::TradeGoodsState& stock = *markets.mutable_area_list(1)->add_goods_list();
  stock.set_item_id(kRedRice);
  const auto& news = JoyfulNewsManager::Instance().briefEntryList();
  for (const auto& [count, told] : {std::pair{3, "胭脂米眼下在江淮集市有售。"}, {0, "胭脂米眼下各处集市都没有。"}}) {
    stock.set_stock(count);
    orders.GameTurnEnd();
    orders.GameTurnStart();  // the last order lapses, the next comes
    ASSERT_FALSE(news.empty());
    EXPECT_EQ(news.rbegin()->type(), static_cast<int>(cfg::JoyfulBriefType::朝廷订单下达));
    EXPECT_EQ(news.rbegin()->variant(), 1);
    const std::string text = JoyfulBriefUtils::FormatEntry(*news.rbegin());
    EXPECT_EQ(text, std::string("朝廷发下订单「贡米」，可往集市购买。") + told);
  }

  OwnFarm();  // makes the rice
  orders.GameTurnEnd();
  orders.GameTurnStart();  // the first order lapses, the next comes
  ASSERT_FALSE(news.empty());
  EXPECT_EQ(news.rbegin()->type(), static_cast<int>(cfg::JoyfulBriefType::朝廷订单下达));
  EXPECT_EQ(news.rbegin()->variant(), 0);
}

// Ids are never reused, and a damaged slot can hold the counter at the integer limit: no order is placed, and the
// counter does not wrap round.
TEST_F(OrdersTest, ACounterAtTheIntegerLimitPlacesNoOrder) {
  msg::GameMainData root;
  root.mutable_affair_module()->mutable_industry_order_module()->set_next_instance_id(std::numeric_limits<int>::max());
  orders.Load(root);
  const LogCapture log;
  orders.AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(kCourtGrain), 0);
  EXPECT_TRUE(log.Has("订单编号已用尽"));
  EXPECT_TRUE(orders.ActiveOrders()->empty());
  orders.Save(root);
  EXPECT_EQ(root.affair_module().industry_order_module().next_instance_id(), std::numeric_limits<int>::max());
}

TEST_F(OrdersTest, AFilledOrderTakesTheGoodsAndPaysHalfAgainTheirPrice) {
  const cfg::IndustryOrder& deal = *Table<cfg::TbTbIndustryOrder>().GetOrDefault(kRiceDeal);
  EXPECT_EQ(IndustryOrderManager::CalcFamilyRewardCopper(&deal), 675);  // (3 × 120 + 2 × 45) × 1.5
  Family& neighbour = MakeRivalClan();
  orders.AddOrder(deal, neighbour.familyId());
  const int instanceId = OnlyOrder().instance_id();
  EXPECT_EQ(IndustryOrderUIText::FormatIssuerName(&OnlyOrder(), &deal), neighbour.name() + "氏世家");

  // Short of goods and with no market selling them, the screen says so.
  items.AddItem(kRice, 3);
  EXPECT_FALSE(orders.NeedShowOrderCompletableRedDot());
  IndustryOrderProtocol::TryCompleteFromUI(instanceId);
  EXPECT_EQ(screen.lastTip(), "珍品不足");
  EXPECT_FALSE(orders.TryComplete(instanceId));

  items.AddItem(kMilled, 5);
  EXPECT_TRUE(orders.NeedShowOrderCompletableRedDot());
  bool completed = false;
  IndustryOrderProtocol::TryCompleteFromUI(instanceId, [&] { completed = true; });
  ASSERT_TRUE(screen.notify.has_value());
  screen.Press("确定");
  EXPECT_TRUE(completed);
  EXPECT_EQ(items.GetCount(kRice), 0);
  EXPECT_EQ(items.GetCount(kMilled), 3);
  EXPECT_EQ(items.GetCount(1), 675);
  EXPECT_EQ(items.GetCount(kRedRice), 1);
  EXPECT_TRUE(orders.ActiveOrders()->empty());
  EXPECT_THAT(screen.lastTip(), testing::StartsWith("订单完成，获得675"));
}

TEST_F(OrdersTest, CourtRewardsAndTextsFollowTheRow) {
  const auto* grain = Table<cfg::TbTbIndustryOrder>().GetOrDefault(kCourtGrain);
  const auto* free = Table<cfg::TbTbIndustryOrder>().GetOrDefault(kCourtFree);
  EXPECT_EQ(IndustryOrderUIText::BuildCompleteRewardTips(grain), "订单完成，获得30威望");
  EXPECT_EQ(IndustryOrderUIText::BuildCompleteRewardTips(free), "订单已完成");
  EXPECT_EQ(IndustryOrderManager::CalcFamilyRewardCopper(grain), 0);
  EXPECT_EQ(IndustryOrderUIText::FormatRemainTurns(2), "剩余完成：2 年");

  orders.AddOrder(*grain, 0);
  items.AddItem(kRice, 4);
  ASSERT_TRUE(orders.TryComplete(OnlyOrder().instance_id()));
  EXPECT_EQ(FamilyManager::Instance().PlayerInfluence(), 30);

  // A row that vanished from the table cannot be filled and lapses without a wound.
  orders.AddOrder(*grain, 0);
  SetRows<cfg::TbTbIndustryOrder>({});
  EXPECT_FALSE(IndustryOrderManager::HasEnoughRequirements(&OnlyOrder()));
  orders.GameTurnEnd();
  orders.GameTurnEnd();
  orders.GameTurnStart();
  EXPECT_EQ(WoundedCount(), 0);
  EXPECT_TRUE(orders.ActiveOrders()->empty());
}

// Prestige at its cap lands nowhere, so the tip after the order tells what did land and why the rest did not.
TEST_F(OrdersTest, ACourtOrderDoneAtThePrestigeCapDoesNotTellItsPrestigeAsGained) {
  cfg::IndustryOrder grain = *Table<cfg::TbTbIndustryOrder>().GetOrDefault(kCourtGrain);
  grain.RewardItems = {{GlobalDefines::item_铜币_ID, 840}};
  SetRows<cfg::TbTbIndustryOrder>({grain});
  SetRows<cfg::TbFamilyInfluence>({{.Id = 1, .LevelId = player.level(), .Influence = 100}});
  FamilyManager::Instance().ModifyPlayerInfluence(1000);
  const std::string cap = player.DescribeInfluenceCap();
  ASSERT_FALSE(cap.empty());
  EXPECT_EQ(IndustryOrderUIText::BuildCompleteRewardTips(&grain),
            "订单完成，获得30威望,840" + ConfigHelper::EmojiTag(1));

  orders.AddOrder(grain, 0);
  items.AddItem(kRice, 4);
  // Nor is it offered as a gain before the goods are handed over.
  const std::string landing = "840" + ConfigHelper::EmojiTag(1) + "；" + cap;
  EXPECT_THAT(IndustryOrderUIText::FormatRequirementLine(&OnlyOrder(), &grain, cap),
              testing::EndsWith(" 获得：" + landing));
  IndustryOrderProtocol::TryCompleteFromUI(OnlyOrder().instance_id(), [] {});
  ASSERT_TRUE(screen.notify.has_value());
  EXPECT_THAT(screen.notify->content, testing::EndsWith("完成可获得" + landing + "？"));
  screen.Press("确定");
  EXPECT_EQ(screen.lastTip(), "订单完成，获得" + landing);
  // An order that pays prestige alone says only the cap.
  cfg::IndustryOrder praise = grain;
  praise.RewardItems.clear();
  EXPECT_EQ(IndustryOrderUIText::BuildCompleteRewardTips(&praise, cap), "订单完成；" + cap);

  // Below the cap the prestige is told as it lands.
  FamilyManager::Instance().ModifyPlayerInfluence(-50);
  orders.AddOrder(grain, 0);
  items.AddItem(kRice, 4);
  IndustryOrderProtocol::TryCompleteFromUI(OnlyOrder().instance_id(), [] {});
  screen.Press("确定");
  EXPECT_EQ(screen.lastTip(), "订单完成，获得30威望,840" + ConfigHelper::EmojiTag(1));
}

TEST_F(OrdersTest, ANeighbourPlacesOneOrderAtATimeAndItsLapseIsTold) {
  cfg::IndustryOrder deal = *Table<cfg::TbTbIndustryOrder>().GetOrDefault(kRiceDeal);
  deal.Name = "祭祖供品";
  SetRows<cfg::TbTbIndustryOrder>({deal});
  Family& neighbour = MakeRivalClan({.surname = "王", .cells = {{player.centerPos().x + 1, player.centerPos().y}}});
  MakeRivalClan({.surname = "赵"});  // far away
  FamilyManager::Instance().RebuildFamilyProximityGraph();
  ASSERT_EQ(FamilyManager::Instance().GetLandNearbyFamilies(player.familyId()),
            std::vector<FamilyId>{neighbour.familyId()});

  for (int year = 0; year < 40; ++year) orders.GameTurnStart();
  const msg::IndustryOrderActive& order = OnlyOrder();
  EXPECT_EQ(order.issuer_family_id(), neighbour.familyId());
  EXPECT_EQ(order.issuer_type(), static_cast<int>(OrderIssuerType::世家));

  // Its lapse costs nothing, and the year's news says it is gone.
  const int64_t placed = order.instance_id();
  const auto stillOpen = [&] { return !orders.ActiveOrders()->empty() && OnlyOrder().instance_id() == placed; };
  for (int year = 0; year < 10 && stillOpen(); ++year) {
    orders.GameTurnEnd();
    orders.GameTurnStart();
  }
  ASSERT_FALSE(stillOpen());
  EXPECT_EQ(WoundedCount(), 0);
  const auto& news = JoyfulNewsManager::Instance().briefEntryList();
  const auto lapsed =
      std::ranges::find(news, static_cast<int>(cfg::JoyfulBriefType::世家订单作罢), &msg::JoyfulBriefEntry::type);
  ASSERT_NE(lapsed, news.end());
  EXPECT_EQ(lapsed->family_id(), neighbour.familyId());
  EXPECT_EQ(lapsed->extra_name(), "祭祖供品");
}

// Each order is told in the news of its last year, with whether its goods are already in store: a grown clan's
// neighbours' orders lapsed with the goods lying in store all along, and a court order lapsed on one tap past the
// question before the year's end.
TEST_F(OrdersTest, AnOrderIsToldInTheNewsOfItsLastYearWithWhetherItsGoodsAreInStore) {
  Family& riceBuyer = MakeRivalClan({.surname = "王"});
  Family& redRiceBuyer = MakeRivalClan({.surname = "赵"});
  items.AddItem(kRice, 3);
  items.AddItem(kMilled, 2);
  orders.AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(kRiceDeal), riceBuyer.familyId());        // 3 years
  orders.AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(kRedRiceDeal), redRiceBuyer.familyId());  // 2 years
  const auto& news = JoyfulNewsManager::Instance().briefEntryList();
  const auto told = [&](cfg::JoyfulBriefType type) {
    std::vector<const msg::JoyfulBriefEntry*> due;
    for (const msg::JoyfulBriefEntry& entry : news) {
      if (entry.type() == static_cast<int>(type)) due.push_back(&entry);
    }
    return due;
  };

  orders.GameTurnEnd();
  orders.GameTurnStart();  // the red rice's last year, its goods not in store; the court sends its order of 2 years
  std::vector<const msg::JoyfulBriefEntry*> due = told(cfg::JoyfulBriefType::世家订单将满);
  ASSERT_EQ(due.size(), 1);
  EXPECT_EQ(due[0]->family_id(), redRiceBuyer.familyId());
  EXPECT_EQ(due[0]->variant(), 1);
  EXPECT_TRUE(told(cfg::JoyfulBriefType::朝廷订单将满).empty());

  orders.GameTurnEnd();
  orders.GameTurnStart();  // the red rice lapses; the rice's last year, its goods in store, and the court's
  due = told(cfg::JoyfulBriefType::世家订单将满);
  ASSERT_EQ(due.size(), 2);
  EXPECT_EQ(due[1]->family_id(), riceBuyer.familyId());
  EXPECT_EQ(due[1]->variant(), 0);
  EXPECT_FALSE(orders.HasActiveOrderForFamily(redRiceBuyer.familyId()));
  const std::vector<const msg::JoyfulBriefEntry*> court = told(cfg::JoyfulBriefType::朝廷订单将满);
  ASSERT_EQ(court.size(), 1);
  EXPECT_EQ(court[0]->variant(), 1);  // 4 of rice wanted, 3 in store
  // Where the good still wanted is sold comes with the order's name; the milled rice is held in full.
  EXPECT_EQ(court[0]->extra_name(), "征纳秋粮|稻谷眼下各处集市都没有。");
}

}  // namespace
}  // namespace qelmara

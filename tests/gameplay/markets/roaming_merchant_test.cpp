/*
 * Plays the roaming merchant's visits: when he comes, what his two shelves hold, what he charges,
 * and the one sale a year the player may make to him. StartTurn sets the year and lets the manager
 * settle presence and shelves; the protocol then moves goods and money and answers in tips or
 * notices on the fixture's screen. RoamingMerchantTalk wraps the sale in steps that must come in
 * order: master and goods, start, probes, then a deal or an overturned table. Manager, bag and
 * turn are shared, so what one step changes the next one sees.
 */
#include "config/tables/tb_item.h"
#include "config/tables/tb_roaming_merchant_copper_shelf.h"
#include "config/tables/tb_roaming_merchant_yuanbao_shelf.h"
#include "core/random/game_rng.h"
#include "core/text/emoji_helper.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_component.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_manager.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_protocol.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_talk.h"
#include "messages/save/main.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

constexpr int kVase = 40001;    // 1500
constexpr int kComb = 40002;    // 200
constexpr int kMirror = 40003;  // 2001
constexpr int kPill = 50001;    // a medicine, 1234

class RoamingMerchantTest : public EstateFixture {
 protected:
  RoamingMerchantTest() {
    using cfg::ItemType;
    // A stack limit of 1 gives each unit a bag slot of its own, which the full bag test and Hold
    // rely on.
    AddRows<cfg::TbItem>({
        {.Id = kVase, .Name = "梅瓶", .Type = ItemType::珍品, .MaxLimit = 1, .Price = {1, 1500}},
        {.Id = kComb, .Name = "木梳", .Type = ItemType::珍品, .MaxLimit = 1, .Price = {1, 200}},
        {.Id = kMirror, .Name = "铜镜", .Type = ItemType::珍品, .MaxLimit = 1, .Price = {1, 2001}},
        {.Id = kPill, .Name = "丸药", .Type = ItemType::方药, .MaxLimit = 1, .Price = {1, 1234}},
    });
    // The copper shelf lists a single good, so its slots hold the vase whatever is drawn. The
    // yuanbao shelf lists several, so that a redraw in another order would show.
    SetRows<cfg::TbRoamingMerchantCopperShelf>({{kVase, 5}});
    SetRows<cfg::TbRoamingMerchantYuanbaoShelf>({{kComb, 1}, {kMirror, 3}, {404, 0}});
    items.IncrementBagUnlockCount(cfg::ItemType::方药);
  }

  void StartTurn(int turn) {
    // The turn must be set first, since presence and shelves are worked out for the current one.
    GameTurnManager::Instance().SetTurn(turn);
    merchant.GameTurnStart();
  }
  ItemUnitId Hold(int itemId) {
    items.AddItem(itemId, 1);
    // The unit just added is taken from the back of its type's list; with a stack limit of 1 it
    // cannot have merged into an older entry.
    return items.GetGoodsByType(Table<cfg::TbItem>().Get(itemId)->Type).back().unitId;
  }

  RoamingMerchantManager& merchant = RoamingMerchantManager::Instance();
};

TEST_F(RoamingMerchantTest, HeFirstComesInTheThirdYearAndThenAfterAYearOrMore) {
  for (const int turn : {1, 2}) {
    StartTurn(turn);
    EXPECT_FALSE(merchant.IsPresent());
  }
  StartTurn(3);
  EXPECT_TRUE(merchant.IsPresent());
  EXPECT_EQ(merchant.CopperSlots().size(), 4);
  EXPECT_EQ(merchant.YuanbaoSlots().size(), 12);
  StartTurn(4);
  EXPECT_FALSE(merchant.IsPresent());
  EXPECT_TRUE(merchant.CopperSlots().empty());

  // The arguments are the year of his last visit and the year asked about. One year later he never
  // comes, and after five or more he always does. In between the chance grows by 0.2 a year: 12
  // gives 0.2, 13 gives 0.4, 14 gives 0.6.
  EXPECT_FALSE(RoamingMerchantComponent::RollPresence(10, 11));
  EXPECT_TRUE(RoamingMerchantComponent::RollPresence(10, 15));
  EXPECT_TRUE(RoamingMerchantComponent::RollPresence(10, 40));
  for (const auto& [turn, chance] : {std::pair{12, 0.2f}, {13, 0.4f}, {14, 0.6f}}) {
    // The same channel and turn derive the same stream, so its first number must decide the roll
    // exactly as it does in the component. An extra draw there before the roll would break the
    // match.
    RngScope stream = GameRng::Derive(RngChannel::游商出场, turn);
    EXPECT_EQ(RoamingMerchantComponent::RollPresence(10, turn), stream.NextFloat01() < chance);
  }
}

TEST_F(RoamingMerchantTest, AReloadedYearKeepsHisPresenceShelvesAndSoldPlaces) {
  StartTurn(3);
  items.AddItem(GlobalDefines::item_铜币_ID, 5000);
  for (const auto& slot : merchant.CopperSlots()) EXPECT_EQ(slot.item_id(), kVase);
  ASSERT_TRUE(RoamingMerchantProtocol::TryBuyCopperSlot(2));
  // 5000 less the vase's 1500.
  EXPECT_EQ(items.copper(), 3500);
  EXPECT_EQ(screen.lastTip(), "购得梅瓶");
  EXPECT_FALSE(RoamingMerchantProtocol::TryBuyCopperSlot(2));
  EXPECT_EQ(screen.lastTip(), "该商品本回合已售罄");
  // Slots count from 0, so 4 is one past the last of the four.
  EXPECT_FALSE(RoamingMerchantProtocol::TryBuyCopperSlot(4));
  EXPECT_EQ(screen.lastTip(), "货架商品不存在");
  std::vector<int> yuanbaoShelf;
  for (const auto& slot : merchant.YuanbaoSlots()) yuanbaoShelf.push_back(slot.item_id());

  // A save is loaded while another year runs; its own turn comes in with the other sections.
  msg::GameMainData data;
  merchant.Save(data);
  // Load runs here under turn 0, so it must not judge the saved visit by the current turn. That
  // has to wait for RecoverAfterLoad, once the real turn is back.
  GameTurnManager::Instance().SetTurn(0);
  merchant.Load(data);
  GameTurnManager::Instance().SetTurn(3);
  merchant.RecoverAfterLoad();
  EXPECT_TRUE(merchant.IsPresent());
  EXPECT_TRUE(merchant.CopperSlots()[2].sold());
  msg::RoamingMerchantModule redrawn;
  // Drawing anew in the same year must give the same goods in the same order, so reloading cannot
  // be used to change the shelf.
  RoamingMerchantComponent::RefreshBuyShop(&redrawn);
  std::vector<int> again;
  for (const auto& slot : redrawn.yuanbao_slots()) again.push_back(slot.item_id());
  EXPECT_EQ(again, yuanbaoShelf);

  StartTurn(4);
  EXPECT_FALSE(RoamingMerchantProtocol::TryBuyCopperSlot(0));
  EXPECT_EQ(screen.lastTip(), "游商尚未到来");
}

TEST_F(RoamingMerchantTest, PricesHaveAFloorInCopperAndRoundUpInYuanbao) {
  // Copper prices are raised to at least 1000: 1500 stays, 200 becomes 1000, and so does an id
  // without an item. Yuanbao prices are the base price over 1000, rounded up: 1500 gives 2, 200
  // gives 1, and 2001 gives 3.
  EXPECT_EQ(RoamingMerchantComponent::GetCopperPrice(kVase), 1500);
  EXPECT_EQ(RoamingMerchantComponent::GetYuanbaoPrice(kVase), 2);
  EXPECT_EQ(RoamingMerchantComponent::GetCopperPrice(kComb), 1000);
  EXPECT_EQ(RoamingMerchantComponent::GetYuanbaoPrice(kComb), 1);
  EXPECT_EQ(RoamingMerchantComponent::GetYuanbaoPrice(kMirror), 3);
  EXPECT_EQ(RoamingMerchantComponent::GetCopperPrice(404), 1000);
}

TEST_F(RoamingMerchantTest, AFullBagOffersToOpenItAndAShortPurseBuysNothing) {
  StartTurn(3);
  // Fifteen unstackable combs fill the one open page.
  for (int i = 0; i < 15; ++i) items.AddItem(kComb, 1);
  EXPECT_FALSE(RoamingMerchantProtocol::TryBuyCopperSlot(0));
  ASSERT_TRUE(screen.notify);
  EXPECT_EQ(screen.notify->content, "珍品仓库格子不足");
  screen.Press("取消");

  items.IncrementBagUnlockCount(cfg::ItemType::珍品);
  // There is room now, so it is the missing copper that refuses. The slot must stay unsold, or the
  // good would be lost to the player.
  EXPECT_FALSE(RoamingMerchantProtocol::TryBuyCopperSlot(0));
  EXPECT_FALSE(merchant.CopperSlots()[0].sold());
}

TEST_F(RoamingMerchantTest, ASaleIsPaidAtItsHaggledValueOnceAYear) {
  StartTurn(3);
  const ItemUnitId pill = Hold(kPill);
  EXPECT_TRUE(merchant.CanShowVisitTip());
  // A unit id that is not held adds nothing to the sum.
  EXPECT_EQ(RoamingMerchantComponent::CalcBaseRevenue(std::vector{pill, ItemUnitId{999}}), 1234);
  EXPECT_TRUE(RoamingMerchantProtocol::CompleteVisit(player.leaderId(), {pill}, 25));
  // 1234 with 25% added is 1542.5, and the half is dropped.
  EXPECT_EQ(items.copper(), 1542);
  EXPECT_EQ(items.GetCount(kPill), 0);
  ASSERT_TRUE(screen.notify);
  EXPECT_NE(screen.notify->content.find("此次获得1542" + EmojiHelper::GetEmoji(1) + "（基础 1234，议价加成 +25%）"),
            std::string::npos);
  EXPECT_FALSE(merchant.CanSellThisTurn());
  EXPECT_FALSE(merchant.CanShowVisitTip());

  // A second sale the same year is refused in words.
  const ItemUnitId vase = Hold(kVase);
  EXPECT_FALSE(RoamingMerchantProtocol::CompleteVisit(player.leaderId(), {vase}, 0));
  EXPECT_EQ(screen.lastTip(), "本回合已完成卖出，明年再来");
  EXPECT_EQ(items.GetCount(kVase), 1);

  // Five years after the visit of year 3, so his coming is certain and not left to a roll.
  StartTurn(8);
  ASSERT_TRUE(merchant.IsPresent());
  // Master 0 is nobody, so the notice falls back to a general title. A markdown of 110% would make
  // the payment negative; it stops at zero and the copper stays as it was.
  RoamingMerchantProtocol::CompleteVisit(0, {vase}, -110);
  EXPECT_EQ(items.copper(), 1542);
  EXPECT_NE(screen.notify->content.find("[主事]"), std::string::npos);
  EXPECT_NE(screen.notify->content.find("，议价折损 -110%"), std::string::npos);
}

TEST_F(RoamingMerchantTest, HagglingGrowsRiskierAndRepairsCostMore) {
  // The first argument is the number of the probe, and the risk climbs faster towards the end: 0.2
  // at 20, 0.4 at 22, 0.6 at 23.
  EXPECT_FLOAT_EQ(RoamingMerchantComponent::CalcBargainBreakProb(20, 0), 0.2f);
  EXPECT_FLOAT_EQ(RoamingMerchantComponent::CalcBargainBreakProb(22, 0), 0.4f);
  EXPECT_FLOAT_EQ(RoamingMerchantComponent::CalcBargainBreakProb(23, 0), 0.6f);
  EXPECT_FLOAT_EQ(RoamingMerchantComponent::CalcBargainBreakProb(1, 100), 0.05f);

  items.AddItem(GlobalDefines::item_元宝_ID, 7);
  // The argument is the number of repairs already made. The first costs 2, leaving 5 of 7; the
  // third costs more than 5, so it is refused and nothing is taken.
  EXPECT_TRUE(RoamingMerchantProtocol::TryRepairTradeToken(0));
  EXPECT_EQ(items.GetCount(GlobalDefines::item_元宝_ID), 5);
  EXPECT_FALSE(RoamingMerchantProtocol::TryRepairTradeToken(2));
  EXPECT_EQ(items.GetCount(GlobalDefines::item_元宝_ID), 5);

  StartTurn(3);
  // Breaking off a visit uses up the year's sale just as selling does.
  RoamingMerchantProtocol::AbortVisit();
  EXPECT_FALSE(merchant.CanSellThisTurn());
  EXPECT_TRUE(merchant.NeedShowSoldUIRedDot());
  merchant.MarkSoldUIOpenedThisTurn();
  EXPECT_FALSE(merchant.NeedShowSoldUIRedDot());
}

// The talk holds the sale's rules, so that the sell screen only asks and shows.
TEST_F(RoamingMerchantTest, TheTalkRefusesEachStepUntilItsTurnAndLocksOnTheFirstProbe) {
  StartTurn(3);
  RoamingMerchantTalk talk;
  talk.Reset();
  EXPECT_EQ(talk.masterRoleId(), player.leaderId());
  EXPECT_EQ(talk.PickGoodsRefusal(), "未持有任意珍品或方药");
  EXPECT_FALSE(talk.TryStart());
  EXPECT_EQ(screen.lastTip(), "请先装配货物");
  EXPECT_EQ(talk.Probe(), RoamingMerchantTalk::ProbeOutcome::Refused);
  // Setting master 0 clears the leader that Reset had put in, so that the missing master is what
  // refuses the deal below.
  ASSERT_TRUE(talk.TrySetMaster(0));
  const ItemUnitId pill = Hold(kPill);
  EXPECT_EQ(talk.PickGoodsRefusal(), std::nullopt);
  ASSERT_TRUE(talk.TrySetGoods({pill}));
  EXPECT_FALSE(talk.TryTakeDeal());
  EXPECT_EQ(screen.lastTip(), "请先委派主事");
  ASSERT_TRUE(talk.TrySetMaster(player.leaderId()));
  ASSERT_TRUE(talk.TryStart());
  // Starting alone locks nothing; the first probe does.
  EXPECT_EQ(talk.SwitchTabRefusal(), std::nullopt);

  // The probe may hold or break a token, which is left to chance. It cannot overturn the table, as
  // that takes three broken tokens.
  EXPECT_NE(talk.Probe(), RoamingMerchantTalk::ProbeOutcome::Refused);
  EXPECT_TRUE(talk.IsTradeInProgress());
  EXPECT_EQ(talk.SwitchTabRefusal(), "卖出商谈进行中，无法切换页签");
  EXPECT_EQ(talk.ChangeMasterRefusal(), "商谈进行中，无法更换主事");
  EXPECT_FALSE(talk.TrySetGoods({}));
  EXPECT_EQ(screen.lastTip(), "商谈进行中，无法更换货物");
  EXPECT_EQ(talk.goodsUidList(), std::vector{pill});

  // Read before the deal. The purse is empty until then, so the copper held afterwards is the
  // revenue itself.
  const int revenue = talk.CurrentRevenue();
  ASSERT_TRUE(talk.TryTakeDeal());
  EXPECT_EQ(items.copper(), revenue);
  EXPECT_EQ(talk.ChangeMasterRefusal(), "商谈已结束，无法更换主事");
  EXPECT_EQ(talk.PickGoodsRefusal(), "商谈已结束，无法更换货物");
  EXPECT_FALSE(talk.TryTakeDeal());

  // Afresh in the same year, every step answers that the sale is used up.
  talk.Reset();
  EXPECT_EQ(talk.ChangeMasterRefusal(), "本回合已完成卖出，明年再来");
  EXPECT_FALSE(talk.TryStart());
  EXPECT_EQ(screen.lastTip(), "本回合已完成卖出，明年再来");
}

TEST_F(RoamingMerchantTest, TheThirdBrokenTokenOverturnsTheTableAndKeepsTheGoods) {
  StartTurn(3);
  // Exactly the price of the first repair; the second, at 4, is out of reach.
  items.AddItem(GlobalDefines::item_元宝_ID, 2);
  RoamingMerchantTalk talk;
  talk.Reset();
  const ItemUnitId pill = Hold(kPill);
  ASSERT_TRUE(talk.TrySetGoods({pill}));
  ASSERT_TRUE(talk.TryStart());
  bool repaired = false;
  RoamingMerchantTalk::ProbeOutcome outcome = RoamingMerchantTalk::ProbeOutcome::Held;
  // From the 25th probe on every probe breaks a token.
  for (int probe = 0; probe < 40 && outcome != RoamingMerchantTalk::ProbeOutcome::Overturned; ++probe) {
    outcome = talk.Probe();
    if (outcome == RoamingMerchantTalk::ProbeOutcome::Broke && !repaired) {
      ASSERT_TRUE(talk.TryRepair());
      EXPECT_EQ(talk.tokenBrokenCount(), 0);
      EXPECT_EQ(talk.NextRepairPrice().Count, 4);
      repaired = true;
    }
  }
  ASSERT_EQ(outcome, RoamingMerchantTalk::ProbeOutcome::Overturned);
  EXPECT_EQ(items.GetCount(GlobalDefines::item_元宝_ID), 0);
  ASSERT_TRUE(screen.notify);
  EXPECT_NE(screen.notify->content.find("掀桌子！"), std::string::npos);
  // The goods stay with the player and nothing is paid, but the year's sale is gone and the talk
  // is emptied.
  EXPECT_EQ(items.GetCount(kPill), 1);
  EXPECT_EQ(items.copper(), 0);
  EXPECT_FALSE(merchant.CanSellThisTurn());
  EXPECT_TRUE(talk.goodsUidList().empty());
  EXPECT_FALSE(talk.IsTradeInProgress());
  EXPECT_FALSE(talk.TryRepair());
  EXPECT_EQ(talk.Probe(), RoamingMerchantTalk::ProbeOutcome::Refused);
}

}  // namespace
}  // namespace qelmara

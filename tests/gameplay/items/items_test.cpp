/*
 * Checks the store of goods and the dialogs around it: how stacks fill and empty, what is sold
 * when goods do not fit, how sums of money stop at the limits of int, and what a save keeps. The
 * fixture replaces the item table with a few rows and loads a save with one bag, so stack limits,
 * prices and slots are known in each test. Goods go in through the manager directly or through
 * ItemProtocol, which asks the player when the bag is full. The expected amounts follow from the
 * table: goods that do not fit bring a fifth of their price.
 */
#include <gmock/gmock.h>

#include "config/tables/tb_item.h"
#include "config/tables/tb_tb_industry_order.h"
#include "core/event_manager.h"
#include "core/random/rng_scope.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/items/item_utils.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/items/overflow_dialog.h"
#include "gameplay/items/queries/item_select_query.h"
#include "messages/save/main.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using cfg::ItemType;
using testing::ElementsAre;
using testing::HasSubstr;

// The random test draws its ids from the range between kRice and kFish, so these two must stay
// next to each other.
constexpr int kCopper = 1, kYuanbao = 2, kRice = 10, kFish = 11, kVase = 20, kPearl = 21;

class Items : public testing::Test {
 protected:
  Items() {
    // The rows go in before the bag is loaded. A stack of rice holds 99 and one of fish 20, while
    // treasures take one slot for each piece.
    SetRows<cfg::TbItem>({
        {.Id = kCopper, .Name = "铜币", .Type = ItemType::货币},
        {.Id = kYuanbao, .Name = "元宝", .Type = ItemType::货币},
        {.Id = kRice, .Name = "稻谷", .Type = ItemType::物资, .MaxLimit = 99, .Price = {kCopper, 10}},
        {.Id = kFish, .Name = "鲜鱼", .Type = ItemType::物资, .MaxLimit = 20, .Price = {kCopper, 50}},
        {.Id = kVase,
         .Name = "青瓷瓶",
         .Quality = 1,
         .Type = ItemType::珍品,
         .SubType = cfg::ItemSubType::成品,
         .MaxLimit = 1},
        {.Id = kPearl, .Name = "东珠", .Quality = 5, .Type = ItemType::珍品, .MaxLimit = 1},
    });
    StartWithSlots(3);
  }

  // Builds a save with a single bag and loads it, which drops the goods and money held before.
  // Tests with several cases call it again to begin each one afresh.
  void StartWithSlots(int slots, ItemType kind = ItemType::物资) {
    msg::GameMainData data;
    msg::ItemGoodsBag& bag = *data.mutable_item_module()->add_goods_bags();
    bag.set_item_type(static_cast<int>(kind));
    bag.set_unlock_count(slots);
    items.Load(data);
  }

  // Gives the sizes in the order of the slots and covers only the bag that holds rice and fish.
  std::vector<int> StackSizes() const {
    std::vector<int> sizes;
    for (const GoodsStack& stack : items.GetGoodsByType(ItemType::物资)) sizes.push_back(stack.count);
    return sizes;
  }

  ItemManager& items = ItemManager::Instance();
  NotifyRecorder notices;
};

TEST_F(Items, RemovalTakesTheSmallestStacksFirstAndIsAllOrNothing) {
  items.AddItem(kRice, 200);
  // The 200 pieces fill stacks of 99, 99 and 2; taking 94 from the first leaves 5, 99 and 2, which
  // is 106 in all.
  items.TryRemoveItem(items.GetGoodsByType(ItemType::物资)[0].unitId, 94);
  ASSERT_THAT(StackSizes(), ElementsAre(5, 99, 2));
  // One more than the 106 held, so the call must fail without taking the part that is there.
  EXPECT_FALSE(items.TryRemoveItem(kRice, 107));
  // The stack of 2 goes first and is used up, then 4 come from the stack of 5, leaving 1 and 99.
  EXPECT_TRUE(items.TryRemoveItem(kRice, 6));
  EXPECT_THAT(StackSizes(), ElementsAre(1, 99));
}

TEST_F(Items, AnAddTopsUpOnlyTheFirstPartialStackThenOpensSlots) {
  std::vector<int> added;
  // The subscription is kept in a variable so that it lasts through the test. It notes the count
  // of each add event.
  const Subscription subscription = Subscribe<ItemEvent>([&](const ItemEvent& event) {
    if (event.eventType == ItemEvent::EventType::Add) added.push_back(event.dataList.at(0).count);
  });
  StartWithSlots(2);
  EXPECT_EQ(items.AddItem(kRice, 150), std::nullopt);
  EXPECT_THAT(StackSizes(), ElementsAre(99, 51));
  // One add gives one event with the full count, even though it filled two stacks.
  EXPECT_THAT(added, ElementsAre(150));
  // The second stack has room for 48 of the 70. The other 22 are sold at 2 copper each, a fifth of
  // the price of 10, which makes 44, and the event tells only of the 48 stored.
  EXPECT_EQ(items.AddItem(kRice, 70), (cfg::ItemPrice{kCopper, 44}));
  EXPECT_THAT(StackSizes(), ElementsAre(99, 99));
  EXPECT_THAT(added, ElementsAre(150, 48));

  // Removals by unit can leave two partial stacks; only the first is topped up.
  StartWithSlots(3);
  items.AddItem(kRice, 198);
  const auto stacks = items.GetGoodsByType(ItemType::物资);
  // The stacks become 40 and 50. Adding 70 puts 59 into the first, and the remaining 11 open a
  // third slot although the second still has room for 49.
  items.TryRemoveItem(stacks[0].unitId, 59);
  items.TryRemoveItem(stacks[1].unitId, 49);
  items.AddItem(kRice, 70);
  EXPECT_THAT(StackSizes(), ElementsAre(99, 50, 11));
}

TEST_F(Items, ThePreviewAgreesWithTheAddAndNothingVanishes) {
  // The fixed seed makes the 2000 rounds the same on each run, so a failing round can be found
  // again.
  RngScope random(7);
  for (int round = 0; round < 2000; ++round) {
    // Part of a random stack is taken out first, so the bag keeps changing between full and partly
    // empty instead of staying full.
    if (const auto stacks = items.GetGoodsByType(ItemType::物资); !stacks.empty()) {
      const GoodsStack stack = random.Pick(stacks);
      items.TryRemoveItem(stack.unitId, random.Range(1, stack.count));
    }
    const int id = random.Range(kRice, kFish);
    const int count = random.Range(1, 60);
    // Both amounts are read after the removal, so the differences below come from the add alone.
    const int heldBefore = items.GetCount(id);
    const int copperBefore = items.copper();
    // The preview must be asked before the add, since it describes the room the bag has at that
    // moment.
    const ItemAddPreview preview = items.PreviewAdd(id, count);
    const auto sale = items.AddItem(id, count);
    ASSERT_EQ(items.GetCount(id) - heldBefore, preview.addableCount);
    ASSERT_EQ(sale.has_value(), preview.HasOverflow());
    // Only the part that did not fit is sold: of 30 fish with room for 20, the other 10 bring 100
    // copper.
    ASSERT_TRUE(!sale || *sale == ItemUtils::GetDeductionPrice(id, count - preview.addableCount));
    // What did not fit is paid for.
    ASSERT_EQ(items.copper() - copperBefore, sale ? sale->Count : 0);
  }
}

TEST_F(Items, DebtSaturatesAndStillPaysAFreePrice) {
  items.ForceRemoveCopper(2'000'000'000);
  // Together the two debts come to minus 4,000,000,000, below what an int can hold, so the sum
  // stops at the lowest value instead of wrapping round to a positive one.
  items.ForceRemoveCopper(2'000'000'000);
  EXPECT_EQ(items.copper(), std::numeric_limits<int>::min());
  // A price of zero can be paid even in the deepest debt, as nothing has to be taken.
  EXPECT_TRUE(ItemProtocol::TryPay({kCopper, 0}));
  // A negative count is refused; taken as a plain subtraction, it would add 5 yuanbao.
  EXPECT_FALSE(items.TryRemoveItem(kYuanbao, -5));
  EXPECT_EQ(items.GetCount(kYuanbao), 0);
}

TEST(CopperSums, SaturateInsteadOfTurningADebtIntoAFortune) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  YearLedgerSnapshot rich{.expectedSaleCopper = kMax, .vassalTributeCopper = kMax, .householdBuyCopper = 1};
  // The two incomes stop at kMax before the 1 is taken off. One clamp at the very end would give
  // kMax instead of kMax - 1.
  EXPECT_EQ(rich.netAfterTaxAndBuyCopper(), kMax - 1);
  YearLedgerSnapshot ruined{.totalTaxCopper = kMax, .homeRestCopper = kMax, .householdBuyCopper = kMax};
  // Three costs of kMax with no income lie far below the range, so the result stops at kMin.
  EXPECT_EQ(ruined.netAfterTaxAndBuyCopper(), kMin);

  std::vector<cfg::ItemPrice> sums;
  // Prices in the same currency are gathered in one entry, which stays at kMax after the second
  // and third add. The yuanbao gets an entry of its own behind it.
  for (int i = 0; i < 3; ++i) AddToSums(sums, {kCopper, kMax});
  AddToSums(sums, {kYuanbao, 1});
  EXPECT_THAT(sums, ElementsAre(cfg::ItemPrice{kCopper, kMax}, cfg::ItemPrice{kYuanbao, 1}));
}

TEST_F(Items, AnUnknownItemIsNeitherStoredNorShownNorPaid) {
  constexpr int kNoSuchItem = 999;
  // No sale is returned, so goods the table does not know are neither stored nor turned into
  // copper.
  EXPECT_EQ(items.AddItem(kNoSuchItem, 5), std::nullopt);
  EXPECT_EQ(items.GetCount(kNoSuchItem), 0);
  EXPECT_FALSE(items.PreviewAdd(kNoSuchItem, 5).HasOverflow());
  EXPECT_FALSE(items.TryRemoveItem(kNoSuchItem, 1));
  // The answer is no, but without a tip, unlike a shortage of a known item.
  EXPECT_FALSE(ItemProtocol::CheckItemEnough({kNoSuchItem, 1}));
  EXPECT_TRUE(notices.tips.empty());
  // A general word stands in for the name, so a text that mentions the item still reads well.
  EXPECT_EQ(ItemUtils::GetName(kNoSuchItem), "道具");
  EXPECT_EQ(items.copper(), 0);
}

TEST_F(Items, AShortageOfCopperOffersTheExchange) {
  items.AddItem(kYuanbao, 10);
  // Only 1 copper is missing, yet the exchange offered takes all 10 yuanbao and gives 2000 copper
  // for each, which makes 20000.
  EXPECT_FALSE(ItemProtocol::CheckItemEnough({kCopper, 1}));
  EXPECT_EQ(notices.lastTip(), "铜币不足");
  notices.Press("确定");
  EXPECT_EQ(items.copper(), 20000);
  EXPECT_EQ(items.GetCount(kYuanbao), 0);
}

TEST_F(Items, EachAnswerToAFullBag) {
  const struct {
    const char* button;
    int yuanbao, fish, copper, successes;
  } cases[] = {{"取消", 0, 0, 0, 0}, {"添加", 0, 20, 100, 1}, {"扩容", 15, 30, 0, 1}, {"扩容", 14, 0, 0, 0}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.button);
    StartWithSlots(1);
    items.AddItem(kYuanbao, expected.yuanbao);
    int successes = 0, cancels = 0;
    ItemProtocol::AddItemWithOverflowConfirm(
        kFish, 30, [&] { ++successes; }, [&] { ++cancels; });
    notices.Press(expected.button);
    EXPECT_EQ(items.GetCount(kFish), expected.fish);
    EXPECT_EQ(items.copper(), expected.copper);
    EXPECT_EQ(successes, expected.successes);
    // Exactly one of the two callbacks must run for each answer, so an enlargement that cannot be
    // paid for counts as a cancel.
    EXPECT_EQ(successes + cancels, 1);
  }
}

TEST_F(Items, ABatchSharesItsRoomAndListsTheDearestOverflowFirst) {
  StartWithSlots(1);
  // The two lots of rice share the only slot: 99 of the 120 fit and 21 are left over. All 5 fish
  // are left over too, which makes the 26 named in the question.
  ItemProtocol::AddItemsWithOverflowConfirm({{kRice, 60}, {kRice, 60}, {kFish, 5}});
  ASSERT_TRUE(notices.notify);
  EXPECT_THAT(notices.notify->content, HasSubstr("尚有 26 件"));
  // The fish stand first although they came last in the batch.
  EXPECT_THAT(notices.notify->content, HasSubstr("\n· 鲜鱼 5\n· 稻谷 21\n"));
  notices.Press("售出余货");
  // The rice brings 21 times 2 and the fish 5 times 10, so 42 and 50 make 92.
  EXPECT_EQ(items.copper(), 92);
}

// Treasures take a slot each, so a rich estate's store fills every year: the question says where room is made, and
// which of the goods it would sell open orders ask for, telling those still lacking from those the store has enough
// of once the batch's room is filled.
TEST_F(Items, AFullStoreSaysWhereRoomIsMadeAndWhichGoodsOrdersAskFor) {
  // The first order wants two pearls, the second one vase and the third one pearl, so a case can
  // make the same goods lacking or sufficient by the orders it opens.
  SetRows<cfg::TbTbIndustryOrder>({{.Id = 7, .Name = "送礼名珠", .Requirements = {{kPearl, 2}}},
                                   {.Id = 8, .Name = "供瓶", .Requirements = {{kVase, 1}}},
                                   {.Id = 9, .Name = "寿礼", .Requirements = {{kPearl, 1}}}});
  const struct {
    const char* story;
    int vasesHeld;
    std::vector<int> orders;
    std::vector<cfg::IdCount> batch;
    const char* said;
  } cases[] = {
      {"one lacking, one held",
       1,
       {7, 8},
       {{kVase, 1}, {kPearl, 2}},
       "\n其中东珠（送礼名珠）是订单要交的货，卖掉便交不了单。\n另有青瓷瓶（供瓶）也是订单要交的货，但库中已备足，卖掉"
       "不误交付。\n"},
      {"the piece that fits fills the order",
       0,
       {9},
       {{kPearl, 2}},
       "\n· 东珠 1\n其中东珠（寿礼）也是订单要交的货，但库中已备足，卖掉不误交付。\n不想贱卖，就点「取消」"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.story);
    // The single slot decides both cases. In the first a vase fills it, so no pearl of the two
    // ordered can come in, while the vase ordered is already there. In the second the slot is
    // empty, so one pearl goes in and fills its order, and only the other is up for sale.
    StartWithSlots(1, ItemType::珍品);
    items.AddItem(kVase, expected.vasesHeld);
    msg::GameMainData noOrders;
    // Loading an empty save clears the orders of the case before, which would otherwise be named
    // in this question too.
    IndustryOrderManager::Instance().Load(noOrders);
    for (const int order : expected.orders) {
      IndustryOrderManager::Instance().AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(order), 0);
    }
    notices.notify.reset();
    ItemProtocol::AddItemsWithOverflowConfirm(expected.batch);
    ASSERT_TRUE(notices.notify);
    const std::string& asked = notices.notify->content;
    EXPECT_THAT(asked, HasSubstr(expected.said));
    EXPECT_THAT(asked, testing::EndsWith(
                           "这一年也暂不结束），把用不着的珍品送「集市」卖掉或装上「管家」的商队运走，腾出格子再收。"));
  }
}

TEST_F(Items, TreasuresWithoutASubKindAreRareAndTheBestSortFirst) {
  items.AddItem(kVase, 1);
  items.AddItem(kPearl, 2);
  // The pearls have no sub-kind in their rows and are counted as rare; the vase has one and is
  // left out. With a limit of 1, the two pearls are two stacks.
  EXPECT_EQ(ItemSelectQuery::CollectGoods(ItemType::珍品, cfg::ItemSubType::奇珍).size(), 2u);
  // The vase was added first, so only the sort by quality, 5 against 1, can bring the pearl to the
  // front.
  EXPECT_EQ(ItemUtils::SortByQualityAndId(items.GetGoodsByType(ItemType::珍品)).front().templateId, kPearl);
}

TEST_F(Items, BagsAndUnitIdsSurviveASave) {
  // The 25 fish make stacks of 20 and 5 and the rice a third, so the unit ids 1 to 3 are in use
  // when the game is saved.
  items.AddItem(kFish, 25, true, 44);
  items.AddItem(kRice, 3);
  items.ForceRemoveCopper(300);
  const auto before = items.GetGoodsByType(ItemType::物资);
  msg::GameMainData data;
  items.Save(data);
  // The store is emptied between saving and loading, so what is found afterwards can only have
  // come from the save.
  StartWithSlots(0);
  items.Load(data);
  // Whole stacks are compared, so the unit ids and the order must come back as well as the counts.
  EXPECT_EQ(items.GetGoodsByType(ItemType::物资), before);
  EXPECT_EQ(items.copper(), -300);
  items.AddItem(kVase, 1);
  // The next stack gets id 4. If numbering began again at 1 after a load, two stacks could share
  // an id.
  EXPECT_EQ(items.GetGoodsByType(ItemType::珍品)[0].unitId, ItemUnitId{4});
}

// Pills saved one to a cell, before they stacked, load as one stack of their kind in the first one's cell; poisons,
// one to a cell still, stay apart.
TEST_F(Items, MedicinesSavedOneToACellLoadStacked) {
  constexpr int kPill = 30, kPoison = 31;
  // These rows take the place of the fixture's. The limits of 3 and 1 are what let the pills merge
  // and keep the poisons apart.
  SetRows<cfg::TbItem>({{.Id = kCopper, .Name = "铜币", .Type = ItemType::货币},
                        {.Id = kPill, .Name = "合欢散", .Type = ItemType::方药, .MaxLimit = 3},
                        {.Id = kPoison, .Name = "断肠草", .Type = ItemType::方药, .MaxLimit = 1}});
  msg::GameMainData data;
  msg::ItemGoodsBag& bag = *data.mutable_item_module()->add_goods_bags();
  bag.set_item_type(static_cast<int>(ItemType::方药));
  bag.set_unlock_count(15);
  const int saved[][2] = {{kPill, 1}, {kPoison, 1}, {kPill, 1}, {kPoison, 1}, {kPill, 1}, {kPill, 1}};
  // Six cells get the unit ids 1 to 6, with pills in 1, 3, 5 and 6 and poisons in 2 and 4.
  for (int unit = 0; const auto& [templateId, count] : saved) {
    msg::ItemGoodsInfo& stack = *bag.add_items();
    stack.set_template_id(templateId);
    stack.set_unit_id(++unit);
    stack.set_count(count);
  }
  items.Load(data);
  std::vector<std::pair<int, int>> loaded;
  for (const GoodsStack& stack : items.GetGoodsByType(ItemType::方药))
    loaded.emplace_back(stack.templateId, stack.count);
  // The pills of cells 3 and 5 join the one in cell 1, which is then full at 3. The pill of cell 6
  // therefore keeps a stack of its own, behind the two poisons.
  EXPECT_THAT(loaded,
              ElementsAre(std::pair(kPill, 3), std::pair(kPoison, 1), std::pair(kPoison, 1), std::pair(kPill, 1)));
  // The merged stack keeps the id of its first cell, and the total of 4 shows that no pill was
  // lost in the merging.
  EXPECT_EQ(items.GetGoodsByType(ItemType::方药)[0].unitId, ItemUnitId{1});
  EXPECT_EQ(items.GetCount(kPill), 4);
}

}  // namespace
}  // namespace qelmara

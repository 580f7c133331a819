#include <fmt/format.h>
#include <gmock/gmock.h>
#include <algorithm>
#include <string>
#include <vector>

#include "config/tables/tb_item.h"
#include "config/tables/tb_roaming_merchant_copper_shelf.h"
#include "config/tables/tb_roaming_merchant_yuanbao_shelf.h"
#include "core/global_defines.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_manager.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "ui/screens/estate_economy/markets/roaming_merchant_ui.h"
#include "ui/screens/popups/tips_ui.h"
#include "views/roaming_merchant_buy_ui_view.h"

namespace qelmara {
namespace {

constexpr int kPill = 50004;  // 解毒丹, worth 1500

class RoamingMerchantScreensTest : public ScreenTest {
 protected:
  RoamingMerchantScreensTest() { Launch(); }

  void ReachHisFirstVisit() {
    PassYears(2);
    ASSERT_TRUE(RoamingMerchantManager::Instance().IsPresent());
  }
  void AddPieces(int itemId, int count) {
    for (int i = 0; i < count; ++i) items.AddItem(itemId, 1);
  }

  ItemManager& items = ItemManager::Instance();
  Family& clan = StartNewWorld();
};

TEST_F(RoamingMerchantScreensTest, HisStallOpensOnlyWhileHeIsHereAndEachPlaceSellsOnce) {
  UIManager::Instance().Show<RoamingMerchantUI>();
  Wait(0.2f);
  EXPECT_TRUE(Sees("游商尚未到来"));
  EXPECT_FALSE(IsShown<RoamingMerchantUI>());
  Wait(3);

  ReachHisFirstVisit();
  items.AddItem(1, 20000);
  Open<RoamingMerchantUI>();
  auto* buy = UIManager::Instance().GetUI<RoamingMerchantBuyUI>();
  ASSERT_NE(buy, nullptr);
  auto& row = buy->uiView().goMerchantBuyBox[0];
  const int price = std::stoi(row.textp道具价格.plainText());
  const int copper = items.copper();
  Tap(UIDefines::RoamingMerchantBuyUI, "btnp购买");
  EXPECT_EQ(items.copper(), copper - price);
  EXPECT_TRUE(row.go售罄.activeSelf());
  EXPECT_FALSE(row.btnp购买.activeSelf());
  const auto& copperShelf = RoamingMerchantManager::Instance().CopperSlots();
  EXPECT_EQ(std::ranges::count_if(copperShelf, [](const auto& slot) { return slot.sold(); }), 1);
}

// The shelf leaves one clear room for a tip, beside the tabs, which the first purchase's answer takes: the answer to a
// second purchase soon after, once the first has been read, takes that room in its place, and at no time lies over a
// card of the shelf.
TEST_F(RoamingMerchantScreensTest, ASecondPurchasesAnswerLiesOverNoCardOfTheShelf) {
  ReachHisFirstVisit();
  items.AddItem(1, 200000);
  items.AddItem(2, 200);
  Open<RoamingMerchantUI>();
  Open<TipsUI>();
  auto* buy = UIManager::Instance().GetUI<RoamingMerchantBuyUI>();
  ASSERT_NE(buy, nullptr);
  auto& shelf = buy->uiView().goMerchantBuyBox;
  ASSERT_GE(shelf.usedCount(), 2);
  // A sold card hides its button, so the first button shown is always the next card's.
  for (const int row : {0, 1}) {
    const std::string answer = "购得" + shelf[row].textp道具名称.plainText();
    Tap(UIDefines::RoamingMerchantBuyUI, "btnp购买", 0);
    for (int step = 0; step < 4; ++step) {
      Wait(0.3f);
      const engine::Node* tip = FindText(answer);
      ASSERT_NE(tip, nullptr) << answer;
      const Rect shown = tip->parent()->screenRect();
      for (int card = 0; card < shelf.usedCount(); ++card) {
        EXPECT_FALSE(shelf[card].root.screenRect().Overlaps(shown)) << answer << " over card " << card;
      }
    }
  }
}

// One tap spends the price, so the shelf shows the purse and marks in red a price that it does not hold.
TEST_F(RoamingMerchantScreensTest, TheShelfShowsThePurseAndAPriceItCannotPayInRed) {
  ReachHisFirstVisit();
  items.AddItem(1, 20000);
  Open<RoamingMerchantUI>();
  auto* buy = UIManager::Instance().GetUI<RoamingMerchantBuyUI>();
  ASSERT_NE(buy, nullptr);
  auto& row = buy->uiView().goMerchantBuyBox[0];
  const int price = std::stoi(row.textp道具价格.plainText());
  EXPECT_THAT(row.textp道具价格.text(), testing::Not(testing::HasSubstr("<color")));
  EXPECT_THAT(buy->uiView().textp囊中.plainText(), testing::HasSubstr(fmt::format("囊中{}", items.copper())));

  items.TryRemoveItem(1, items.copper() - (price - 1));
  Tap(UIDefines::RoamingMerchantUI, "btnp卖出");
  Tap(UIDefines::RoamingMerchantUI, "btnp买入");
  EXPECT_THAT(row.textp道具价格.text(), testing::HasSubstr("<color"));
  EXPECT_THAT(buy->uiView().textp囊中.plainText(), testing::HasSubstr(fmt::format("囊中{}", price - 1)));

  // Money got while the shelf is open, as by the exchange that a refused purchase offers, shows at once.
  items.AddItem(1, price);
  Step();
  EXPECT_THAT(row.textp道具价格.text(), testing::Not(testing::HasSubstr("<color")));
  EXPECT_THAT(buy->uiView().textp囊中.plainText(), testing::HasSubstr(fmt::format("囊中{}", 2 * price - 1)));
}

// A name alone misleads (地契 is a raise of the plot cap, not a plot), so each card says what its piece does: the
// item's short effect, which for every piece either shelf can hold breaks after its first clause into two lines that
// fit the card at the body size.
TEST_F(RoamingMerchantScreensTest, EachCardSaysWhatItsPieceDoesInTwoLinesThatFit) {
  ReachHisFirstVisit();
  Open<RoamingMerchantUI>();
  auto* buy = UIManager::Instance().GetUI<RoamingMerchantBuyUI>();
  ASSERT_NE(buy, nullptr);
  auto& row = buy->uiView().goMerchantBuyBox[0];
  const auto& shelf = RoamingMerchantManager::Instance().CopperSlots();
  ASSERT_FALSE(shelf.empty());
  EXPECT_FALSE(row.textp道具功效.plainText().empty());

  const auto charsOf = [](const std::string& s) {
    return std::ranges::count_if(s, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  };
  std::vector<int> ids;
  for (const auto& r : Table<cfg::TbRoamingMerchantCopperShelf>().DataList()) ids.push_back(r.Id);
  for (const auto& r : Table<cfg::TbRoamingMerchantYuanbaoShelf>().DataList()) ids.push_back(r.Id);
  constexpr int kCharsALine = 8;  // the card's text width over the body size
  for (int id : ids) {
    const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(id);
    ASSERT_NE(item, nullptr) << id;
    const std::string& effect = item->SimpleDesc;
    EXPECT_FALSE(effect.empty()) << item->Name;
    const std::size_t comma = effect.find("，");
    const std::string first = comma == std::string::npos ? effect : effect.substr(0, comma + 3);
    const std::string second = comma == std::string::npos ? "" : effect.substr(comma + 3);
    EXPECT_LE(charsOf(first), kCharsALine) << item->Name << ": " << effect;
    EXPECT_LE(charsOf(second), kCharsALine) << item->Name << ": " << effect;
  }
  const cfg::Item* deed = Table<cfg::TbItem>().GetOrDefault(GlobalDefines::item_地契_ID);
  ASSERT_NE(deed, nullptr);
  EXPECT_THAT(deed->SimpleDesc, testing::HasSubstr("上限"));
}

TEST_F(RoamingMerchantScreensTest, ASaleGoesFromTheNegotiatorToTheDealByTaps) {
  ReachHisFirstVisit();
  AddPieces(kPill, 2);
  Open<RoamingMerchantUI>({.openType = UIDefines::RoamingMerchantSoldUI});
  EXPECT_FALSE(RoamingMerchantManager::Instance().NeedShowSoldUIRedDot());
  Tap(UIDefines::RoamingMerchantSoldUI, "btnp开始交易");
  Wait(0.2f);
  EXPECT_TRUE(Sees("请先装配货物"));
  Wait(3);

  for (int row = 0; row < 2; ++row) {
    Tap(UIDefines::RoamingMerchantSoldUI, "btnpBG");
    Tap(UIDefines::ItemSelectUI, "btnpBG", row);
    TapText("选用");
    Tap(UIDefines::ItemSelectUI, "btnpClose");
  }
  EXPECT_TRUE(Sees("3000"));
  Tap(UIDefines::RoamingMerchantSoldUI, "btnp开始交易");
  Tap(UIDefines::RoamingMerchantSoldUI, "btnp议价试探");
  Wait(3);
  // A probe locks the table: the tab stays, and closing asks first.
  Tap(UIDefines::RoamingMerchantUI, "btnp买入");
  Wait(0.2f);
  EXPECT_TRUE(Sees("卖出商谈进行中，无法切换页签"));
  Wait(3);

  const int copper = items.copper();
  const std::string shown = static_cast<TextPro&>(Find(UIDefines::RoamingMerchantSoldUI, "textp当前收益")).plainText();
  Tap(UIDefines::RoamingMerchantSoldUI, "btnp见好就收");
  EXPECT_TRUE(Sees("交易完成！"));
  const int paid = items.copper() - copper;
  EXPECT_NE(shown.find(std::to_string(paid)), std::string::npos) << shown;
  EXPECT_EQ(items.GetCount(kPill), 0);
  TapText("确定");
  EXPECT_TRUE(Sees("本回合已完成卖出，明年再来"));
  Tap(UIDefines::RoamingMerchantSoldUI, "btnp交易完成");
  Wait(0.2f);
  EXPECT_TRUE(Sees("今年已交易完成"));
}

TEST_F(RoamingMerchantScreensTest, LeavingInTheMiddleOfTheTalkUsesUpTheYearsSale) {
  ReachHisFirstVisit();
  AddPieces(kPill, 1);
  Open<RoamingMerchantUI>({.openType = UIDefines::RoamingMerchantSoldUI});
  Tap(UIDefines::RoamingMerchantSoldUI, "btnpBG");
  Tap(UIDefines::ItemSelectUI, "btnpBG");
  TapText("选用");
  Tap(UIDefines::ItemSelectUI, "btnpClose");
  Tap(UIDefines::RoamingMerchantSoldUI, "btnp开始交易");
  Tap(UIDefines::RoamingMerchantSoldUI, "btnp议价试探");
  Wait(3);
  Tap(UIDefines::RoamingMerchantUI, "btnpClose");
  EXPECT_TRUE(Sees("强行离去将使游商心生不悦"));
  TapText("确定");
  Step(2);
  EXPECT_FALSE(IsShown<RoamingMerchantUI>());
  EXPECT_FALSE(RoamingMerchantManager::Instance().CanSellThisTurn());
  EXPECT_EQ(items.GetCount(kPill), 1);
}

}  // namespace
}  // namespace qelmara

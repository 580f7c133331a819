#include <string>

#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "support/worlds/test_estate.h"
#include "ui/screens/estate_economy/buildings/build_select_perfect_ui.h"
#include "ui/screens/estate_economy/buildings/resource_building_ui.h"
#include "views/build_select_perfect_ui_view.h"

namespace qelmara {
namespace {

constexpr int kPaddy = 3001000;
constexpr int kMill = 3010000;

class BuildOverviewTest : public ScreenTest {
 protected:
  BuildOverviewTest() { Launch(); }

  BuildUnitId Own(int templateId, int level = 1) { return AddBuilding(&clan, templateId, {.level = level}).unitId(); }
  int LevelOf(BuildUnitId unitId) const { return BuildManager::Instance().GetBuild(unitId)->level(); }
  ItemManager& items = ItemManager::Instance();
  void SetCopper(int count) {
    items.ForceRemoveCopper(items.copper());
    ItemProtocol::AddItem(1, count);
  }
  BuildProtocol::OneClickMaxPlan PlanFor(std::vector<BuildUnitId> unitIds) const {
    return BuildProtocol::BuildOneClickMaxPlan(BuildProtocol::OneClickMaxKind::Resource, unitIds);
  }

  Family& clan = StartNewWorld();
};

TEST_F(BuildOverviewTest, EverythingIsRaisedAtOnceForThePriceShown) {
  const BuildUnitId high = Own(kPaddy, 7);
  const BuildUnitId low = Own(kPaddy, 3);
  SetCopper(1000000);
  const BuildProtocol::OneClickMaxPlan plan = PlanFor({high, low});
  ASSERT_EQ(plan.fullYuanbaoCost, 0);
  Open<BuildSelectPerfectUI>();
  Tap(UIDefines::BuildSelectPerfectUI, "btnp一键满级");
  EXPECT_TRUE(Sees("是否要将所有原料建筑升到满级？"));
  EXPECT_TRUE(Sees(std::to_string(plan.fullCopperCost)));
  // Both choices then cost the same, and the dialog says why.
  EXPECT_EQ(plan.partialCopperCost, plan.fullCopperCost);
  EXPECT_TRUE(Sees("铜币足以全部升到满级，部分升级与全部升级所费相同"));
  EXPECT_FALSE(Sees("余钱不足")) << "a purse that still covers the year's end is not warned";
  TapText("全部升级");
  EXPECT_EQ(LevelOf(high), 10);
  EXPECT_EQ(LevelOf(low), 10);
  EXPECT_EQ(items.copper(), 1000000 - plan.fullCopperCost);
  EXPECT_FALSE(UIManager::Instance().GetUI<BuildSelectPerfectUI>()->uiView().btnp一键满级.activeSelf());
  EXPECT_EQ(UIManager::Instance().GetUI<BuildSelectPerfectUI>()->uiView().rtf角色.size().y,
            BuildSelectPerfectUI::ScrollHeightWithoutMaxBtn);
}

TEST_F(BuildOverviewTest, ThePartialUpgradeSpendsTheCopperOnTheLowestFirst) {
  const BuildUnitId high = Own(kPaddy, 7);
  const BuildUnitId low = Own(kPaddy, 3);
  SetCopper(0);
  Open<BuildSelectPerfectUI>();
  Tap(UIDefines::BuildSelectPerfectUI, "btnp一键满级");
  TapText("部分升级");
  EXPECT_EQ(LevelOf(low), 3);
  EXPECT_EQ(LevelOf(high), 7);
  // The shortage offers an exchange instead.
  TapText("取消");

  // A member resting at home, whose keep the year's end pays.
  ASSERT_TRUE(ButlerProtocol::TryAddHomeRest(clan.leaderId(), false));
  const BuildProtocol::OneClickMaxPlan plan = PlanFor({high, low});
  EXPECT_EQ(plan.fullCopperCost, 0);
  EXPECT_GT(plan.fullYuanbaoCost, 0);
  SetCopper(plan.partialCopperCost);
  Tap(UIDefines::BuildSelectPerfectUI, "btnp一键满级");
  // The dialog names what the copper would raise, the lowest field, and not the other.
  EXPECT_TRUE(Sees("部分升级先升等级最低者：" + BuildManager::Instance().GetBuild(low)->buildName() + " Lv3→Lv4"));
  EXPECT_FALSE(Sees("Lv7→"));
  EXPECT_TRUE(Sees("，用后府库余 0 铜币"));
  // Nothing is left for what the year's end pays before the sales come.
  const YearLedgerSnapshot ledger = YearLedgerSnapshot::BuildForPlayer(false);
  const int outgo = ledger.totalTaxCopper + ledger.homeRestCopper + ledger.servantFoodCopper +
                    ledger.servantSalaryCopper + ledger.householdBuyCopper;
  ASSERT_GT(outgo, 0);
  EXPECT_TRUE(Sees("约 " + std::to_string(outgo) + " 铜币，余钱不足，府库将一时见底"));
  EXPECT_TRUE(Sees("年末须先付")) << "and names what it pays";
  TapText("部分升级");
  EXPECT_EQ(LevelOf(low), 4);
  EXPECT_EQ(LevelOf(high), 7);
  EXPECT_EQ(items.copper(), 0);
}

// Fields of one name are one entry with the span of their levels, not the same name twice.
TEST_F(BuildOverviewTest, ThePartialPlanCountsFieldsOfOneNameOnce) {
  const BuildUnitId first = Own(kPaddy, 3);
  const BuildUnitId second = Own(kPaddy, 3);
  SetCopper(0);
  const int step = PlanFor({first, second}).partialCopperCost;
  SetCopper(2 * step);
  Open<BuildSelectPerfectUI>();
  Tap(UIDefines::BuildSelectPerfectUI, "btnp一键满级");
  const std::string name = BuildManager::Instance().GetBuild(first)->buildName();
  EXPECT_TRUE(Sees("部分升级先升等级最低者：" + name + "×2 Lv3→Lv4"));
  TapText("部分升级");
  EXPECT_EQ(LevelOf(first), 4);
  EXPECT_EQ(LevelOf(second), 4);

  // Three at two levels, and copper a step short of bringing all to the cap: some rise further than others.
  const BuildUnitId third = Own(kPaddy, 2);
  SetCopper(1000000);
  SetCopper(PlanFor({first, second, third}).fullCopperCost - 1);
  UIManager::Instance().Close<BuildSelectPerfectUI>();
  Step();
  Open<BuildSelectPerfectUI>();
  Tap(UIDefines::BuildSelectPerfectUI, "btnp一键满级");
  const engine::Node* line = FindText("部分升级先升等级最低者：" + name + "×3 Lv2～4→Lv");
  ASSERT_NE(line, nullptr);
  const std::string words = line->GetString("text");
  EXPECT_EQ(words.find(name, words.find(name) + 1), std::string::npos) << words;
}

TEST_F(BuildOverviewTest, ThePlayersOwnLeadToTheirScreensInOrderOfNeed) {
  Own(kPaddy, 2);
  const BuildUnitId newer = Own(kPaddy, 2);
  Own(kMill);
  SetCopper(0);
  auto& screen = Open<BuildSelectPerfectUI>();
  EXPECT_TRUE(screen.uiView().btnp原料.GetBool("selected"));
  EXPECT_TRUE(Sees("共 2 座建筑"));

  Tap(UIDefines::BuildSelectPerfectUI, "btnp前往", 0);
  ASSERT_TRUE(IsShown<ResourceBuildingUI>());
  EXPECT_EQ(UIManager::Instance().GetUI<ResourceBuildingUI>()->uiParam()->buildUnitId, newer);
  UIManager::Instance().Close<ResourceBuildingUI>();

  TapText("学堂");
  EXPECT_TRUE(Sees("共 0 座建筑"));
  EXPECT_TRUE(screen.uiView().go空.activeSelf());
  EXPECT_FALSE(screen.uiView().btnp一键满级.activeSelf());
}

// An industry's last figure is its specialty's progress toward the next piece, which a "yearly yield" caption misread;
// the caption follows the row when the tabs reuse it.
TEST_F(BuildOverviewTest, AnIndustrysFigureIsNamedAsItsSpecialtysProgress) {
  Own(kPaddy, 10);
  Own(economy::kFarm);
  auto& screen = Open<BuildSelectPerfectUI>();
  TapText("原料");
  EXPECT_EQ(Find(UIDefines::BuildSelectPerfectUI, "textp年收名目", 0).GetString("text"), "预计年收");
  TapText("产业");
  ASSERT_TRUE(screen.uiView().btnp产业.GetBool("selected"));
  EXPECT_EQ(Find(UIDefines::BuildSelectPerfectUI, "textp年收名目", 0).GetString("text"), "名产进度");
  TapText("原料");
  EXPECT_EQ(Find(UIDefines::BuildSelectPerfectUI, "textp年收名目", 0).GetString("text"), "预计年收");
}

// A workshop's yearly figure is its capacity; a short raw good is told beside it, with what the ledger counts made.
TEST_F(BuildOverviewTest, AWorkshopShortOfItsRawGoodSaysWhatItMakes) {
  constexpr int kMilled = 20001;
  Own(kPaddy);
  const BuildUnitId mill = Own(kMill, 6);
  auto& screen = Open<BuildSelectPerfectUI>();
  TapText("加工");
  ASSERT_TRUE(screen.uiView().btnp加工.GetBool("selected"));
  const int capacity = BuildManager::Instance().GetProcessBuild(mill)->GetEffectiveCapacityPerYear();
  int made = 0;
  for (const auto& entry : YearLedgerSnapshot::BuildForPlayer().productionEntries) {
    if (entry.itemId == kMilled) made = entry.amount;
  }
  ASSERT_LT(made, capacity) << "one paddy cannot feed a mill of level six";
  EXPECT_EQ(Find(UIDefines::BuildSelectPerfectUI, "textp缺料", 0).GetString("text"),
            "缺稻谷，今年只制 " + std::to_string(made));

  // Fed in full, the row says nothing more.
  for (int i = 0; i < 6; ++i) Own(kPaddy, 10);
  TapText("原料");
  TapText("加工");
  EXPECT_EQ(Find(UIDefines::BuildSelectPerfectUI, "textp缺料", 0).GetString("text"), "");
}

// The overview stays open beneath the detail screen, and shows what was done there once it is back in front.
TEST_F(BuildOverviewTest, ARiseOnTheDetailScreenShowsWhenTheOverviewIsBack) {
  const BuildUnitId field = Own(kPaddy, 9);
  SetCopper(1000000);
  Open<BuildSelectPerfectUI>();
  EXPECT_TRUE(Sees("Lv.9"));
  Tap(UIDefines::BuildSelectPerfectUI, "btnp前往", 0);
  ASSERT_TRUE(IsShown<ResourceBuildingUI>());
  Tap(UIDefines::ResourceBuildingUI, "btnp建筑升级");
  ASSERT_EQ(LevelOf(field), 10);
  Tap(UIDefines::ResourceBuildingUI, "btnp关闭");
  ASSERT_FALSE(IsShown<ResourceBuildingUI>());
  EXPECT_TRUE(Sees("Lv.10"));
  EXPECT_FALSE(Sees("Lv.9"));
}

TEST_F(BuildOverviewTest, AWorkshopThatCanRiseOpensItsTab) {
  Own(kPaddy, 10);
  Own(kMill);
  SetCopper(1000000);
  auto& screen = Open<BuildSelectPerfectUI>();
  EXPECT_TRUE(screen.uiView().btnp加工.GetBool("selected"));
}

TEST_F(BuildOverviewTest, AnotherFamilysBuildingsAreOnlyLocated) {
  const Family& other = *FamilyManager::Instance().GetNpcFamilies().front();
  SetCopper(1000000);
  auto& screen = Open<BuildSelectPerfectUI>({other.familyId()});
  EXPECT_TRUE(screen.uiView().btnp原料.GetBool("selected"));
  EXPECT_FALSE(screen.uiView().btnp一键满级.activeSelf());
  EXPECT_TRUE(Sees("定位"));
  EXPECT_FALSE(Sees("前往"));
  EXPECT_TRUE(Sees("未知"));
  Tap(UIDefines::BuildSelectPerfectUI, "btnp前往", 0);
  EXPECT_FALSE(IsShown<ResourceBuildingUI>());
}

}  // namespace
}  // namespace qelmara

#include <fmt/format.h>

#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building_process_main.h"
#include "config/tables/tb_building_resource_main.h"
#include "config/tables/tb_internal_post.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_tb_calendar_festival.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/festivals/calendar_household_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/butlers/duty_optimal_assign.h"
#include "gameplay/families/family.h"
#include "gameplay/families/settlement/negative_copper_cross_year_gate.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/items/ledger/year_ledger_steward.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/roles/role_manager.h"
#include "persistence/slots/save_slot_manager.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"
#include "support/ui/after_clouds.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "support/worlds/test_estate.h"
#include "ui/framework/ui_engine.h"
#include "ui/screens/clan/succession/succession_screen_presenter.h"
#include "ui/screens/clan/succession/the_clan_merge_ui.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/main/main_ui_gain_component.h"
#include "ui/screens/main/turn_cloud_ui.h"
#include "ui/screens/main/year_ledger_ui.h"
#include "ui/screens/news_events_court/events/sudden_event_ui.h"
#include "ui/screens/news_events_court/events/sudden_summary_ui.h"
#include "ui/screens/popups/tips_ui.h"

namespace qelmara {
namespace {

int Copper() { return ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID); }

class YearEndTest : public ScreenTest {
 protected:
  YearEndTest() { Launch(); }

  void PressNextYear() { Tap(UIDefines::MainUI, "btnp下一回合"); }
  TurnCloudUI& clouds() { return *UIManager::Instance().GetUI<TurnCloudUI>(); }
  void WaitForClouds() {
    WaitUntil([this] { return !clouds().IsCloudCovering(); });
  }
  // A new clan is short of rice: the ledger buys it and ends the year.
  void EndYearThroughLedger() {
    PressNextYear();
    TapText("采买并跨年");
    TapText("确定");
  }
};

TEST_F(YearEndTest, AYearEndsThroughTheChecksTheLedgerTheHarvestAndTheClouds) {
  const PlayingWorld world(*this, {.slot = 1});
  ASSERT_TRUE(YearLedgerSnapshot::HasPlayerHouseholdShortage());
  BuildManager::Instance().SetUncollectedSaleCopper(300);
  const int cost = YearLedgerSnapshot::BuildHouseholdForPlayer().householdBuyCopper;
  ASSERT_FALSE(SaveSlotManager::Instance().SlotExists(1));

  PressNextYear();
  EXPECT_TRUE(Sees("当前还剩5点行动力未使用，是否前往打工？"));
  TapText("下一年");
  ASSERT_TRUE(IsShown<YearLedgerUI>());
  EXPECT_TRUE(Sees(YearLedgerSteward::TipHouseholdShortage));
  TapText("采买并跨年");
  EXPECT_TRUE(Sees("家用仍存缺口，族人将会心生不满。"));
  TapText("确定");
  EXPECT_FALSE(IsShown<YearLedgerUI>());
  // The harvest flies first; the year and the purchase follow it.
  EXPECT_EQ(CurrentTurn(), 1);
  WaitUntil([] { return CurrentTurn() == 2; });
  EXPECT_FALSE(BuildManager::Instance().HasUncollectedSaleCopper());
  EXPECT_TRUE(clouds().IsCloudCovering());
  WaitForClouds();
  EXPECT_TRUE(SaveSlotManager::Instance().SlotExists(1));
  EXPECT_TRUE(Sees("已传承2年"));
  EXPECT_NE(cost, 0);
}

// A tap that lands on a section's header folds it; the ledger then says so, or its heading stood over nothing.
TEST_F(YearEndTest, AFoldedSectionOfTheLedgerSaysItIsFoldedUntilTappedOpen) {
  const PlayingWorld world(*this);
  PressNextYear();
  TapText("下一年");
  ASSERT_TRUE(IsShown<YearLedgerUI>());
  EXPECT_FALSE(Sees("已收起"));
  Tap(UIDefines::YearLedgerUI, "btnp家用");
  EXPECT_TRUE(Sees("已收起，轻触「府中家用」展开"));
  Tap(UIDefines::YearLedgerUI, "btnp家用");
  EXPECT_FALSE(Sees("已收起"));
  EXPECT_TRUE(Find(UIDefines::YearLedgerUI, "go家用").activeSelf());

  Tap(UIDefines::YearLedgerUI, "btnp产出");
  EXPECT_TRUE(Sees("已收起，轻触「本年产出」展开"));
  Tap(UIDefines::YearLedgerUI, "btnpClose");
  PressNextYear();
  TapText("下一年");
  ASSERT_TRUE(IsShown<YearLedgerUI>());
  EXPECT_FALSE(Sees("已收起")) << "each showing opens every section";
}

TEST_F(YearEndTest, ARefusedYearEndChargesNothingAndStarvesNobody) {
  const PlayingWorld world(*this);
  SetActionPoints(0);
  ItemProtocol::ForceRemoveCopper(Copper() + 500);
  const int copper = Copper();
  const int people = world.clan().GetAliveRoleCount();

  struct Refusal {
    const char* answer;
    const char* second;
  };
  for (const Refusal& refusal : {Refusal{"取消跨年", nullptr}, Refusal{"坚持跨年", "取消"}}) {
    SCOPED_TRACE(refusal.answer);
    PressNextYear();
    // A purse that the purchase would leave in debt is told why, and what would help.
    EXPECT_TRUE(Sees("自家产业只够家用的0%"));
    EXPECT_TRUE(Sees("调低供养档"));
    TapText("采买并跨年");
    EXPECT_TRUE(Sees("府库亏空"));
    TapText(refusal.answer);
    if (refusal.second != nullptr) TapText(refusal.second);
    EXPECT_TRUE(IsShown<YearLedgerUI>());
    EXPECT_FALSE(NegativeCopperCrossYearGate::PendingStarvationPenalty());
    EXPECT_EQ(Copper(), copper);
    Tap(UIDefines::YearLedgerUI, "btnpClose");
  }

  // A later year that goes through without the gate's question starves nobody either.
  ItemManager::Instance().AddItem(GlobalDefines::item_铜币_ID, 100000);
  EndYearThroughLedger();
  WaitForClouds();
  EXPECT_EQ(CurrentTurn(), 2);
  EXPECT_EQ(world.clan().GetAliveRoleCount(), people);
}

// A servant of an outer branch seated in the post of 120 a year, in a year whose sales of 100 his wage outweighs.
RoleBasic& AddAPaidHand(Family& clan, YearLedgerSnapshot& ledger) {
  AddBranch(clan, "孙", {30}, true);
  RoleBasic& hand = *RoleManager::Instance().GetRole(clan.roleList().back());
  hand.SetInternalPost(4);
  ledger.expectedSaleCopper = 100;
  ledger.servantSalaryCopper = 120;
  return hand;
}

// A year that loses with the household covered names its heaviest outgo and what would lighten it.
TEST(YearLedgerSteward, AYearThatLosesNamesItsHeaviestOutgo) {
  struct Case {
    int salary, food, tax;
    const char* says;
  };
  for (const Case& c : {Case{1270, 150, 0, "仆家年俸1270"}, Case{100, 900, 0, "调低仆家供养档"},
                        Case{0, 0, 800, "赋税800"}, Case{0, 0, 0, YearLedgerSteward::TipDefault}}) {
    YearLedgerSnapshot ledger;
    ledger.expectedSaleCopper = c.salary + c.food + c.tax == 0 ? 10 : 100;
    ledger.servantSalaryCopper = c.salary;
    ledger.servantFoodCopper = c.food;
    ledger.totalTaxCopper = c.tax;
    EXPECT_THAT(YearLedgerSteward::Line(ledger, 5000), testing::HasSubstr(c.says)) << c.says;
  }
}

// A year that gains but whose servants or household purchase take a third of its sales or more says so, and where the
// wages are shown: a young clan's four servants took half its income with only "here is the ledger" to say it.
TEST(YearLedgerSteward, AGainingYearSaysWhatTakesHalfItsSales) {
  SetRows<cfg::TbItem>({{.Id = 10001, .Name = "稻谷", .Price = {GlobalDefines::item_铜币_ID, 10}}});
  MakePlayerClan();
  struct Case {
    int salary, food, buy;
    const char* says;
  };
  // Sales of 1,320.
  for (const Case& c : {Case{700, 60, 0, "要吃去售卖所得的57%"}, Case{380, 60, 0, "内务编制"},
                        Case{380, 50, 0, YearLedgerSteward::TipDefault}, Case{100, 0, 440, "采买要440"},
                        Case{200, 100, 300, YearLedgerSteward::TipHouseholdShortage}}) {
    YearLedgerSnapshot ledger;
    if (c.buy > 0) ledger.householdEntries.push_back({10001, 10, 10 + c.buy / 10});
    ledger.householdBuyCopper = c.buy;
    ledger.expectedSaleCopper = 1320;
    ledger.servantSalaryCopper = c.salary;
    ledger.servantFoodCopper = c.food;
    ASSERT_GE(ledger.netAfterTaxAndBuyCopper(), 0);
    EXPECT_THAT(YearLedgerSteward::Line(ledger, 5000), testing::HasSubstr(c.says)) << c.says;
  }
}

// The year's end pays taxes, servants and purchase before the sales come: a gaining year whose end empties the purse,
// or takes half of it, says so, or the purse reads red with a starving line and no word why.
TEST(YearLedgerSteward, AGainingYearSaysWhenItsEndTakesMostOfThePurse) {
  struct Case {
    std::int64_t copper;
    const char* says;
  };
  // The year's end takes 300 in taxes and 100 in wages, and the sales bring 1,320.
  for (const Case& c :
       {Case{350, "比府库现有的350"}, Case{700, "府库现有700"}, Case{900, YearLedgerSteward::TipDefault}}) {
    YearLedgerSnapshot ledger;
    ledger.expectedSaleCopper = 1320;
    ledger.totalTaxCopper = 300;
    ledger.servantSalaryCopper = 100;
    EXPECT_THAT(YearLedgerSteward::Line(ledger, c.copper), testing::HasSubstr(c.says)) << c.says;
  }
}

// A great house that spent its purse on the estate still gains by the year, but its end takes the purchase and the
// taxes before the sales come: the steward says the purse goes red until then, not only that the estate runs short.
TEST(YearLedgerSteward, AGainingYearWithAShortageSaysFirstThatItsEndEmptiesThePurse) {
  SetRows<cfg::TbItem>({{.Id = 10001, .Name = "稻谷", .Price = {GlobalDefines::item_铜币_ID, 10}}});
  MakePlayerClan();
  YearLedgerSnapshot ledger;
  ledger.householdEntries.push_back({10001, 75, 100});
  ledger.householdBuyCopper = 250;
  ledger.totalTaxCopper = 2000;
  ledger.expectedSaleCopper = 14000;
  ASSERT_GE(ledger.netAfterTaxAndBuyCopper(), 0);
  EXPECT_THAT(YearLedgerSteward::Line(ledger, 260), testing::HasSubstr("比府库现有的260"));
  EXPECT_THAT(YearLedgerSteward::Line(ledger, 5000), testing::Not(testing::HasSubstr("比府库现有的")));

  // A purchase that eats half the sales leaves the margin thin even when the sales make the purse good again: a grown
  // house read only that all would come back.
  YearLedgerSnapshot eaten;
  eaten.householdEntries.push_back({10001, 100, 440});
  eaten.householdBuyCopper = 3400;
  eaten.totalTaxCopper = 2300;
  eaten.expectedSaleCopper = 6000;
  ASSERT_GE(eaten.netAfterTaxAndBuyCopper(), 0);
  const std::string line = YearLedgerSteward::Line(eaten, 850);
  EXPECT_THAT(line, testing::HasSubstr("比府库现有的850"));
  EXPECT_THAT(line, testing::HasSubstr("补回。且今年家用尚缺，采买要3400"));
  EXPECT_THAT(line, testing::HasSubstr("吃去售卖所得的56%"));
  // A purse already red is not told that the year's end takes more than it holds.
  EXPECT_THAT(YearLedgerSteward::Line(eaten, -515), testing::StartsWith("主子，府库眼下已亏空515"));
}

// A purchase that eats the sales names the good it buys most of among those the estate makes, and what would make
// more: a grown house's one mill milled all it could while its rice was sold, and the steward said only to make more.
TEST(YearLedgerSteward, APurchaseThatEatsTheSalesNamesItsDearestGoodAndWhatWouldMakeIt) {
  constexpr int kRice = 10001, kMilled = 20001, kPork = 10003;
  SetRows<cfg::TbItem>({{.Id = kRice, .Name = "稻谷", .Price = {GlobalDefines::item_铜币_ID, 40}},
                        {.Id = kMilled, .Name = "精米", .Price = {GlobalDefines::item_铜币_ID, 65}},
                        {.Id = kPork, .Name = "猪肉", .Price = {GlobalDefines::item_铜币_ID, 80}}});
  SetRows<cfg::TbBuildMain>({{.Id = 3001000, .Name = "水田"}, {.Id = 3003000, .Name = "猪舍"}});
  SetRows<cfg::TbBuildingResourceMain>({{.Id = 3001000, .GainItems = kRice}, {.Id = 3003000, .GainItems = kPork}});
  SetRows<cfg::TbBuildingProcessMain>({{.Id = 3010000, .Name = "碾坊", .ConsumeItems = kRice, .GainItems = kMilled}});
  MakePlayerClan();
  struct Case {
    int milledHave, riceHave, riceSold, porkHave;
    const char* says;
  };
  for (const Case& c : {
           Case{44, 90, 99, 40, "缺得最多的是精米46份（2990文），稻谷却有99份卖出：碾坊制得不够，升级或添建碾坊"},
           Case{44, 60, 0, 40, "缺得最多的是精米46份（2990文），稻谷也不够，碾坊无料可制：多建或升级水田"},
           // Two pieces of rice sold would keep no second mill busy.
           Case{44, 90, 2, 40, "稻谷也不够（只余2份卖出），碾坊无料可制：多建或升级水田"},
           Case{88, 90, 99, 2, "缺得最多的是猪肉38份（3040文），多建或升级猪舍"},
       }) {
    YearLedgerSnapshot ledger;
    ledger.householdEntries.push_back({kMilled, c.milledHave, 90});
    ledger.householdEntries.push_back({kRice, c.riceHave, 90});
    ledger.householdEntries.push_back({kPork, c.porkHave, 40});
    if (c.riceSold > 0) ledger.saleEntries.push_back({kRice, c.riceSold, c.riceSold * 40});
    for (const auto& entry : ledger.householdEntries) {
      ledger.householdBuyCopper +=
          YearLedgerSnapshot::GetBuyPriceCopper(entry.itemId) * std::max(entry.need - entry.have, 0);
    }
    // Gaining, the purchase over a third of the sales; then losing, the estate short of its table.
    ledger.expectedSaleCopper = ledger.householdBuyCopper * 2;
    EXPECT_THAT(YearLedgerSteward::Line(ledger, 90000), testing::HasSubstr(c.says)) << c.says;
    ledger.expectedSaleCopper = ledger.householdBuyCopper / 2;
    EXPECT_THAT(YearLedgerSteward::Line(ledger, 0), testing::HasSubstr(c.says)) << c.says;
    // Losing with the taxes the heavier: both are named.
    ledger.totalTaxCopper = ledger.householdBuyCopper + 100;
    const std::string taxed = YearLedgerSteward::Line(ledger, 0);
    EXPECT_THAT(taxed, testing::HasSubstr(fmt::format("赋税{}", ledger.totalTaxCopper)));
    EXPECT_THAT(taxed, testing::HasSubstr(c.says)) << c.says;
  }
}

// A house whose household eats most of what its estate makes sells less each year as it grows: the steward says how
// much the household eats and what would make more, and nothing while the sales are the larger part.
TEST(YearLedgerSteward, AHouseholdThatEatsMostOfTheYieldIsToldWhySalesFall) {
  constexpr int kRice = 10001, kMilled = 20001;
  SetRows<cfg::TbItem>({{.Id = kRice, .Name = "稻谷", .Price = {GlobalDefines::item_铜币_ID, 40}},
                        {.Id = kMilled, .Name = "精米", .Price = {GlobalDefines::item_铜币_ID, 65}}});
  SetRows<cfg::TbBuildMain>({{.Id = 3001000, .Name = "水田"}});
  SetRows<cfg::TbBuildingResourceMain>({{.Id = 3001000, .GainItems = kRice}});
  SetRows<cfg::TbBuildingProcessMain>({{.Id = 3010000, .Name = "碾坊", .ConsumeItems = kRice, .GainItems = kMilled}});
  MakePlayerClan();
  YearLedgerSnapshot ledger;
  ledger.householdEntries = {{kMilled, 50, 58}, {kRice, 60, 60}};
  ledger.saleEntries = {{kRice, 99, 3960}};
  ledger.householdBuyCopper = 8 * 65;
  ledger.expectedSaleCopper = 3960;
  EXPECT_THAT(YearLedgerSteward::EatenYieldNote(ledger),
              testing::AllOf(testing::StartsWith("府中家用今年吃去自家出产的58%"),
                             testing::HasSubstr("缺得最多的是精米8份（520文），稻谷却有99份卖出")));
  ledger.expectedSaleCopper = 9000;
  EXPECT_EQ(YearLedgerSteward::EatenYieldNote(ledger), "");
}

// A losing year that also buys for its household names whichever outweighs the other: wages for freshly filled posts
// are not blamed on the estate.
TEST(YearLedgerSteward, ALosingYearWithAShortageNamesTheLargerOfWagesAndPurchase) {
  SetRows<cfg::TbItem>({{.Id = 10001, .Name = "稻谷", .Price = {GlobalDefines::item_铜币_ID, 10}}});
  MakePlayerClan();
  struct Case {
    int salary, food, sales;
    const char* says;
  };
  // The purchase is 300 copper, with 44% of the need grown at home.
  for (const Case& c :
       {Case{1890, 0, 1300, "仆家年俸1890"}, Case{0, 900, 500, "调低仆家供养档"},
        Case{200, 0, 100, "自家产业只够家用的44%"}, Case{1500, 0, 5000, YearLedgerSteward::TipHouseholdShortage}}) {
    YearLedgerSnapshot ledger;
    ledger.householdEntries.push_back({10001, 24, 54});
    ledger.householdBuyCopper = 300;
    ledger.expectedSaleCopper = c.sales;
    ledger.servantSalaryCopper = c.salary;
    ledger.servantFoodCopper = c.food;
    EXPECT_THAT(YearLedgerSteward::Line(ledger, 5000), testing::HasSubstr(c.says)) << c.says;
  }
}

// Before it is told to cut its fare, a losing clan hears who draws the wages and what of its own lies idle: an
// inherited clan of two hundred idle members was told only to lower its upkeep.
TEST(YearLedgerSteward, ALosingYearNamesWhoDrawsTheWagesAndWhatLiesIdle) {
  UseTestEconomy();
  SetRows<cfg::TbInternalPost>({{.Id = 4, .Name = "趟子手", .AnnualSalary = 120}});
  Family& clan = MakePlayerClan();
  AddClanMember(clan, {.age = 30});
  AddClanMember(clan, {.age = 8});
  YearLedgerSnapshot ledger;
  RoleBasic& hand = AddAPaidHand(clan, ledger);
  // With no seat empty the idle are not sent to 按才任用, which would find nothing to do.
  ASSERT_EQ(DutyOptimalAssign::CountUnfilledSeats(), 0);
  EXPECT_THAT(YearLedgerSteward::Line(ledger, 5000), testing::Not(testing::HasSubstr("闲着")));
  // A farm without its steward is a seat they could take.
  AddBuilding(&clan, economy::kFarm);
  ASSERT_GT(DutyOptimalAssign::CountUnfilledSeats(), 0);

  const std::string line = YearLedgerSteward::Line(ledger, 5000);
  EXPECT_THAT(line, testing::HasSubstr("仆家年俸120"));
  EXPECT_THAT(line, testing::HasSubstr("领俸最多的是" + hand.fullName()));
  EXPECT_THAT(line, testing::HasSubstr("1位成年族人闲着"))
      << "the head, the child and the servant in a post are not idle";
  EXPECT_THAT(line, testing::HasSubstr("在家族「内务编制」任命管家，便可按才任用")) << "the steward's page is shut yet";
  // Once his page is open its reseating button serves with no steward too, and a steward would reseat them each
  // spring.
  FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::ButlerMain);
  EXPECT_THAT(
      YearLedgerSteward::Line(ledger, 5000),
      testing::HasSubstr("管家「府务」里点「按才任用」便派上差事；在家族「内务编制」任命管家，他每年开春自会重排"));
  EXPECT_THAT(line, testing::Not(testing::HasSubstr("块地还空着"))) << "a clan without a map has no free land";

  // A gaining year is not given the ways out.
  ledger.expectedSaleCopper = 5000;
  EXPECT_THAT(YearLedgerSteward::Line(ledger, 5000), testing::Not(testing::HasSubstr("闲着")));
}

// Rest goes on costing after a wound heals: the steward names who rests and says that only a recall ends it.
TEST(YearLedgerSteward, ALosingYearOfRestNamesWhoRestsAndWhoIsWell) {
  Family& clan = MakePlayerClan();
  RoleBasic& wounded = AddClanMember(clan, {.age = 30});
  wounded.AddTrait(GlobalDefines::特质_身受重伤);
  RoleBasic& healed = AddClanMember(clan, {.age = 30});
  for (const RoleBasic* role : {&wounded, &healed}) ASSERT_TRUE(ButlerProtocol::TryAddHomeRest(role->id(), false));
  YearLedgerSnapshot ledger;
  ledger.expectedSaleCopper = 100;
  ledger.homeRestCopper = 3000;

  const std::string line = YearLedgerSteward::Line(ledger, 5000);
  EXPECT_THAT(line, testing::HasSubstr("伤愈了也照付"));
  EXPECT_THAT(line, testing::HasSubstr(wounded.fullName() + "、" + healed.fullName() + "（已无伤病）"));
}

// A workshop without its steward grows no specialty while the year's figures look well: the steward says so even then,
// and that its fields, which the ledger lists, yield as before.
TEST(YearLedgerSteward, AQuietYearNamesAWorkshopWithoutItsSteward) {
  UseTestEconomy();
  Family& clan = MakePlayerClan();
  YearLedgerSnapshot ledger;
  ledger.expectedSaleCopper = 500;
  EXPECT_EQ(YearLedgerSteward::Line(ledger, 5000), YearLedgerSteward::TipDefault);

  const BuildUnitId farm = AddBuilding(&clan, economy::kFarm).unitId();
  const std::string line = YearLedgerSteward::Line(ledger, 5000);
  EXPECT_THAT(line, testing::StartsWith(YearLedgerSteward::TipDefault));
  EXPECT_THAT(line, testing::HasSubstr("尚无管事，名产不长、不供集市（田地出产照旧）"));

  ASSERT_TRUE(BuildProtocol::AddLeader(farm, AddClanMember(clan, {.age = 30}).id()));
  EXPECT_EQ(YearLedgerSteward::Line(ledger, 5000), YearLedgerSteward::TipDefault);
}

// A young house whose servants' wages outweigh its sales hears which of them grow its specialties: told only to post
// fewer servants, it dismissed the stewards of the farmstead whose rice the court's order asked for.
TEST(YearLedgerSteward, ALosingYearSaysWhichWagesGrowTheSpecialties) {
  UseTestEconomy();
  SetRows<cfg::TbInternalPost>({{.Id = 4, .Name = "趟子手", .AnnualSalary = 120}});
  Family& clan = MakePlayerClan();
  YearLedgerSnapshot ledger;
  RoleBasic& hand = AddAPaidHand(clan, ledger);
  EXPECT_THAT(YearLedgerSteward::Line(ledger, 5000), testing::Not(testing::HasSubstr("任产业管事")))
      << "a post grows nothing";

  hand.ClearInternalPost();
  const BuildUnitId farm = AddBuilding(&clan, economy::kFarm).unitId();
  ASSERT_TRUE(BuildProtocol::AddLeader(farm, hand.id()));
  const int wage = FamilyFactionServantCostHelper::GetStewardSalary();
  ASSERT_GT(wage, 0);
  ledger.servantSalaryCopper = wage;
  const std::string line = YearLedgerSteward::Line(ledger, 5000);
  EXPECT_THAT(line, testing::HasSubstr(fmt::format("其中1位仆人任产业管事，共{}文", wage)));
  EXPECT_THAT(line, testing::HasSubstr("改由成年族人任管事，不领年俸"));
}

// A festival's demand comes once: when it makes most of the purchase, the steward says so and does not tell the player
// to grow the estate for it.
TEST(YearLedgerSteward, AFestivalYearsShortfallIsToldAsComingOnce) {
  SetRows<cfg::TbItem>({{.Id = 10001, .Name = "稻谷", .Price = {GlobalDefines::item_铜币_ID, 10}}});
  SetRows<cfg::TbTbCalendarFestival>(
      {{.Id = 1, .Name = "端午", .Weight = 1, .TypeCoef = 100, .BaseItems = {{10001, 5}}, .MinTurn = 0}});
  MakePlayerClan();
  CalendarHouseholdManager& calendar = CalendarHouseholdManager::Instance();
  calendar.TryDrawForCurrentTurn();
  ASSERT_TRUE(calendar.TryAcknowledge());
  struct Case {
    int have, need;
    const char* says;
  };
  // The feast asks 5 more; the first year lacks only those, the second lacks far more.
  for (const Case& c : {Case{20, 25, "今年逢端午，家用多出50文"}, Case{20, 60, "自家产业只够家用的33%"}}) {
    YearLedgerSnapshot ledger;
    ledger.householdEntries.push_back({10001, c.have, c.need});
    ledger.householdBuyCopper = 10 * (c.need - c.have);
    EXPECT_THAT(YearLedgerSteward::Line(ledger, 5000), testing::HasSubstr(c.says)) << c.says;
  }
}

// A festival's raw goods are set aside before the workshops take theirs: a mill with room to spare mills that much
// less, and the milled rice bought for it is the festival's, not a sign that the mill is too small.
TEST(YearLedgerSteward, AFestivalsRawGoodsKeptFromAWorkshopAreToldAsTheFestivals) {
  using namespace economy;
  UseTestEconomy();
  SetRows<cfg::TbBuildingProcessMain>({{.Id = kMill, .Name = "碾坊", .ConsumeItems = kRice, .GainItems = kMilled}});
  SetRows<cfg::TbTbCalendarFestival>(
      {{.Id = 1, .Name = "端午", .Weight = 1, .TypeCoef = 100, .BaseItems = {{kRice, 4}}, .MinTurn = 0}});
  Family& clan = MakePlayerClan();
  const BuildBasic& mill = AddBuilding(&clan, kMill, {.level = 3});
  CalendarHouseholdManager& calendar = CalendarHouseholdManager::Instance();
  calendar.TryDrawForCurrentTurn();
  ASSERT_TRUE(calendar.TryAcknowledge());
  const int feastRice = calendar.GetExtraDemandMap(false).at(kRice);
  const BuildProcess* working = BuildManager::Instance().GetProcessBuild(mill.unitId());
  ASSERT_NE(working, nullptr);
  const int room = working->GetEffectiveCapacityPerYear();
  ASSERT_GT(feastRice, 2);
  ASSERT_GT(room, 3);
  struct Case {
    int milledHave;
    std::string says;
  };
  // With room for 3 more, the mill was kept from 3 of the feast's rice; full, the milled rice short is the mill's own.
  for (const Case& c :
       {Case{room - 3,
             "今年逢端午，家用多出90文，须采买补足，节后便复常；节中所用的稻谷先从出产中留出，碾坊少制了精米3份；"},
        Case{room, "自家产业只够家用的"}}) {
    YearLedgerSnapshot ledger;
    ledger.householdEntries.push_back({kRice, 20, 20});
    ledger.householdEntries.push_back({kMilled, c.milledHave, room + 3});
    ledger.householdBuyCopper = 30 * (room + 3 - c.milledHave);
    const std::string line = YearLedgerSteward::Line(ledger, 5000);
    EXPECT_THAT(line, testing::HasSubstr(c.says)) << line;
    if (c.milledHave == room) {
      EXPECT_THAT(line, testing::Not(testing::HasSubstr("节中所用"))) << line;
    }
  }
}

TEST_F(YearEndTest, TheLedgersPurchaseIsPaidOnlyWhenTheYearTurns) {
  const PlayingWorld world(*this);
  SetActionPoints(0);
  BuildManager::Instance().SetUncollectedSaleCopper(300);
  const int copper = Copper();

  EndYearThroughLedger();
  ASSERT_FALSE(UIEngine::Instance().IsUIClickEnabled()) << "the harvest's icons fly before the year turns";
  EXPECT_EQ(Copper(), copper + 300);
  // Something refreshes the bubbles before the icons land: the year is given up, and so is the purchase.
  Publish(IndustryOrdersChangedEvent{});
  Wait(2);
  EXPECT_EQ(CurrentTurn(), 1);
  EXPECT_EQ(Copper(), copper + 300);

  EndYearThroughLedger();
  WaitForClouds();
  EXPECT_EQ(CurrentTurn(), 2);
}

TEST_F(YearEndTest, ASecondTapUnderTheCloudsRunsNoSecondYear) {
  const PlayingWorld world(*this);
  SetActionPoints(0);
  const Vec2 button = Find(UIDefines::MainUI, "btnp下一回合").screenRect().center();

  EndYearThroughLedger();
  ASSERT_TRUE(clouds().IsCloudCovering());
  EXPECT_THROW(PressNextYear(), std::runtime_error);
  for (int i = 0; i < 5; ++i) {
    TapAt(button);
    Wait(0.2f);
  }
  WaitForClouds();
  EXPECT_EQ(CurrentTurn(), 2);
}

}  // namespace
}  // namespace qelmara

namespace qelmara {
namespace {

// What the year's turn brings in was told over the clouds, beside the year's banner, where it reads as part of the
// curtain: it rises once the clouds have opened, while the banner rises over them.
TEST_F(YearEndTest, WhatTheTurnBringsRisesOnceTheCloudsHaveOpened) {
  const PlayingWorld world(*this);
  SetActionPoints(0);
  EndYearThroughLedger();
  ASSERT_TRUE(clouds().IsOverTheTurn());
  ShowTips("获得 1 鲜鱼");
  bool tipOverClouds = false;
  bool bannerOverClouds = false;
  for (int frame = 0; frame < 900 && clouds().IsOverTheTurn(); ++frame) {
    Step();
    if (!clouds().IsOverTheTurn()) break;
    tipOverClouds = tipOverClouds || Sees("获得 1 鲜鱼");
    bannerOverClouds = bannerOverClouds || Sees("第2年");
  }
  ASSERT_FALSE(clouds().IsOverTheTurn());
  EXPECT_FALSE(tipOverClouds);
  EXPECT_TRUE(bannerOverClouds);
  WaitUntil([this] { return Sees("获得 1 鲜鱼"); }, 3);
}

// The year's matters open as the clouds part; the year's banner must not rise over their text, nor be lost.
TEST_F(YearEndTest, TheYearsBannerWaitsUntilTheYearsDialogsAreClosed) {
  const PlayingWorld world(*this, {.slot = 1});
  ItemManager::Instance().AddItem(GlobalDefines::item_铜币_ID, 5000);
  GameTurnManager::Instance().NextTurn();
  bool dialogSeen = false;
  bool bannerOverDialog = false;
  const auto watch = [&] {
    if (!IsShown<SuddenSummaryUI>() && !IsShown<SuddenEventUI>()) return;
    dialogSeen = true;
    bannerOverDialog = bannerOverDialog || Sees("第2年");
  };
  for (int frame = 0; frame < 600 && !dialogSeen; ++frame) {
    Step();
    watch();
  }
  ASSERT_TRUE(dialogSeen);
  // Long enough for a banner shown at once to have risen and faded.
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    watch();
  }
  EXPECT_FALSE(bannerOverDialog);
  PlayOutAfterClouds(*this);
  WaitUntil([this] { return Sees("第2年"); }, 2);
}

// A rival clan's end told in the year's turn stood behind the year's matters with its buttons under them.
TEST_F(YearEndTest, TheYearsMattersWaitForAClansEndToBeRead) {
  const PlayingWorld world(*this, {.slot = 1});
  ItemManager::Instance().AddItem(GlobalDefines::item_铜币_ID, 5000);
  GameTurnManager::Instance().NextTurn();
  SuccessionScreenPresenter::Instance().ShowClanMergeUI(
      {.mergeTurn = 2, .absorbedFamilySurname = "闵", .receiverFamilySurname = "米"});
  bool dialogOverNotice = false;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    dialogOverNotice = dialogOverNotice || ((IsShown<SuddenSummaryUI>() || IsShown<SuddenEventUI>()) &&
                                            UIManager::Instance().IsUIOpenInStack<TheClanMergeUI>());
  }
  ASSERT_TRUE(IsShown<TheClanMergeUI>());
  EXPECT_FALSE(dialogOverNotice);
  Tap(UIDefines::TheClanMergeUI, "btnp知晓");
  WaitUntil([this] { return IsShown<SuddenSummaryUI>() || IsShown<SuddenEventUI>(); }, 5);
  PlayOutAfterClouds(*this);
}

// A tip that answers a tap still shows over a dialog; a report waits, and rises once the dialog is closed.
TEST_F(YearEndTest, ATapsAnswerShowsOverADialogWhileAReportWaits) {
  const PlayingWorld world(*this);
  ShowTipsAfterDialogs("报");
  Step(10);
  ASSERT_TRUE(Sees("报"));
  NotifyManager::Instance().Notify("问", Action());
  ShowTips("答");
  Step(10);
  EXPECT_TRUE(Sees("答"));
  EXPECT_FALSE(Sees("报"));
  TapText("取消");
  EXPECT_FALSE(IsShown<NotifyUI>());
  // Once the answer above it has made room.
  WaitUntil([this] { return Sees("报"); }, 2);
}

}  // namespace
}  // namespace qelmara

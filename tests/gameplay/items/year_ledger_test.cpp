#include <set>
#include <string>

#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building.h"
#include "config/tables/tb_building_process_main.h"
#include "config/tables/tb_building_process_single.h"
#include "config/tables/tb_building_resource_main.h"
#include "config/tables/tb_faction_upkeep_favor.h"
#include "config/tables/tb_faction_upkeep_tier.h"
#include "config/tables/tb_family_enshrine_god.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_school_teach_star.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "core/text/emoji_helper.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/items/ledger/year_ledger_steward.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

using namespace economy;
using testing::ElementsAre;
using testing::FieldsAre;

// A paddy of 10 rice and a mill that takes 5 of them, for a household that wants 4 rice, 8 milled rice and 2 red rice.
class YearLedgerTest : public EstateFixture {
 protected:
  YearLedgerTest() {
    constexpr int kTastes = 8014;
    AddRows<cfg::TbTrait>({{.Id = kTastes,
                            .TraitType = cfg::TraitType::家用特质,
                            .HouseholdItems = {{kRice, 4}, {kMilled, 8}, {kRedRice, 2}}}});
    eater = &AddPerson({.family = player.familyId(), .traits = {kTastes}});
    Own(kPaddy);
    Own(kMill);
  }
  RoleBasic* eater = nullptr;
};

TEST_F(YearLedgerTest, ShortagesComeFirstAndOnlyWhatIsLeftOverIsSold) {
  const YearLedgerSnapshot ledger = YearLedgerSnapshot::BuildForPlayer();
  EXPECT_THAT(ledger.productionEntries, ElementsAre(FieldsAre(kRice, 5), FieldsAre(kMilled, 5)));
  EXPECT_THAT(ledger.householdEntries,
              ElementsAre(FieldsAre(kMilled, 5, 8), FieldsAre(kRedRice, 0, 2), FieldsAre(kRice, 4, 4)));
  // Neither the eaten rice nor the short milled rice is for sale: only the grain that the mill left.
  EXPECT_THAT(ledger.saleEntries, ElementsAre(FieldsAre(kRice, 1, 10)));
  EXPECT_EQ(ledger.expectedSaleCopper, 10);
  EXPECT_EQ(ledger.householdBuyCopper, 3 * 30 + 2 * 100);
  EXPECT_TRUE(ledger.taxEntries.empty());
  EXPECT_EQ(ledger.netAfterTaxAndBuyCopper(), 10 - 290);

  const YearLedgerSnapshot totals = YearLedgerSnapshot::BuildForPlayer(false);
  EXPECT_TRUE(totals.householdEntries.empty() && totals.saleEntries.empty());
  EXPECT_EQ(totals.householdBuyCopper, ledger.householdBuyCopper);
  EXPECT_EQ(totals.expectedSaleCopper, ledger.expectedSaleCopper);
  EXPECT_EQ(YearLedgerSnapshot::CalcExpectedSaleCopper(&player), 10);
}

// A workshop or field laid out this year is told with what it will add once it stands, not advised again: a house that
// had just laid out a second mill was told to add one.
TEST_F(YearLedgerTest, AWorkshopOrFieldBeingLaidOutIsToldWithWhatItWillAdd) {
  cfg::BuildMain paddy = *Table<cfg::TbBuildMain>().GetOrDefault(kPaddy);
  paddy.Name = "水田";
  AddRows<cfg::TbBuildMain>({paddy});
  cfg::BuildingProcessMain mill = *Table<cfg::TbBuildingProcessMain>().GetOrDefault(kMill);
  mill.Name = "碾坊";
  AddRows<cfg::TbBuildingProcessMain>({mill});
  const auto note = [] { return YearLedgerSteward::Line(YearLedgerSnapshot::BuildForPlayer(), 0); };
  EXPECT_THAT(note(), testing::HasSubstr("稻谷也不够（只余1份卖出），碾坊无料可制：多建或升级水田"));
  Own(kPaddy, {.built = false});
  EXPECT_THAT(note(), testing::HasSubstr("碾坊无料可制：新添的水田尚未建成，建成后每年最多添得稻谷10份"));
  Own(kPaddy);
  EXPECT_THAT(note(), testing::AllOf(testing::HasSubstr("稻谷却有11份卖出：碾坊制得不够，"),
                                     testing::Not(testing::HasSubstr("尚未建成"))));
  Own(kMill, {.built = false});
  const std::string laidOut = note();
  EXPECT_THAT(laidOut, testing::HasSubstr("碾坊制得不够，新添的碾坊尚未建成，建成后每年最多添得精米5份。"));
}

// A gain of goods lies in the storehouse, which the household does not draw on: the steward says so for what the
// household lacks, and nothing for goods it has enough of or none in store.
TEST_F(YearLedgerTest, GoodsInStoreThatTheHouseholdLacksAreNamedWithWhatTheyAreGoodFor) {
  EXPECT_EQ(YearLedgerSteward::StockNote(YearLedgerSnapshot::BuildForPlayer()), "");
  ItemProtocol::AddItem(kRedRice, 1);
  ItemProtocol::AddItem(kRice, 7);
  EXPECT_EQ(YearLedgerSteward::StockNote(YearLedgerSnapshot::BuildForPlayer()),
            "库房另存胭脂米1份，家用只取当年出产，存货可卖往集市或交付订单。");
}

// A good the estate makes none of is bought at each year's end, so its row reads short again every year: the steward
// says so with what it costs, and which building would make it where one does.
TEST_F(YearLedgerTest, GoodsTheEstateMakesNoneOfAreToldAsBoughtEachYear) {
  EXPECT_EQ(YearLedgerSteward::BoughtNote(YearLedgerSnapshot::BuildForPlayer()),
            "胭脂米本家不产，跨年时照价采买2份（200文）补足，故年年账上仍见0/2；建农庄得人打理，便可自产。");
  constexpr int kCocoon = 10005;
  constexpr int kSilk = 20005;
  constexpr int kSilkTastes = 8015;
  AddRows<cfg::TbItem>({{.Id = kCocoon, .Name = "蚕茧", .Type = cfg::ItemType::物资, .MaxLimit = 99, .Price = {1, 20}},
                        {.Id = kSilk, .Name = "绢帛", .Type = cfg::ItemType::物资, .MaxLimit = 99, .Price = {1, 170}}});
  AddRows<cfg::TbBuildingProcessMain>({{.Id = 3014000, .Name = "织坊", .ConsumeItems = kCocoon, .GainItems = kSilk}});
  AddRows<cfg::TbTrait>({{.Id = kSilkTastes, .TraitType = cfg::TraitType::家用特质, .HouseholdItems = {{kSilk, 2}}}});
  AddPerson({.family = player.familyId(), .traits = {kSilkTastes}});
  const YearLedgerSnapshot ledger = YearLedgerSnapshot::BuildForPlayer();
  EXPECT_THAT(YearLedgerSteward::BoughtNote(ledger),
              testing::HasSubstr("绢帛本家不产，跨年时照价采买2份（340文）补足，故年年账上仍见0/2；"
                                 "建织坊将蚕茧制成绢帛，便可自产。"));
  // A workshop that stands is not advised again: it is told what it lacks.
  AddRows<cfg::TbBuildMain>({{.Id = 3014000, .BuildType = cfg::BuildType::加工建筑, .BuildTurn = 1},
                             {.Id = 3005000, .Name = "桑园", .BuildType = cfg::BuildType::原料建筑, .BuildTurn = 1}});
  AddRows<cfg::TbBuilding>({{.Id = 3014001, .MainId = 3014000, .Lv = 1}});
  AddRows<cfg::TbBuildingProcessSingle>({{3014001, 3014000, 1, {1, 100}, 5}});
  AddRows<cfg::TbBuildingResourceMain>({{.Id = 3005000, .GainItems = kCocoon}});
  Own(3014000, {.built = false});
  EXPECT_THAT(YearLedgerSteward::BoughtNote(YearLedgerSnapshot::BuildForPlayer()),
              testing::HasSubstr("故年年账上仍见0/2；织坊尚未建成。"));
  Own(3014000);
  const YearLedgerSnapshot idle = YearLedgerSnapshot::BuildForPlayer();
  EXPECT_THAT(YearLedgerSteward::BoughtNote(idle),
              testing::HasSubstr("故年年账上仍见0/2；蚕茧也不够，织坊无料可制：多建或升级桑园。"));
  EXPECT_THAT(YearLedgerSteward::BoughtNote(idle), testing::Not(testing::HasSubstr("建织坊将蚕茧制成绢帛")));
  // A raw good whose field is being laid out is not advised again either.
  constexpr int kCocoonTastes = 8016;
  AddRows<cfg::TbTrait>(
      {{.Id = kCocoonTastes, .TraitType = cfg::TraitType::家用特质, .HouseholdItems = {{kCocoon, 1}}}});
  AddRows<cfg::TbBuilding>({{.Id = 3005001, .MainId = 3005000, .Lv = 1}});
  AddPerson({.family = player.familyId(), .traits = {kCocoonTastes}});
  EXPECT_THAT(YearLedgerSteward::BoughtNote(YearLedgerSnapshot::BuildForPlayer()), testing::HasSubstr("建桑园"));
  Own(3005000, {.built = false});
  const std::string laidOut = YearLedgerSteward::BoughtNote(YearLedgerSnapshot::BuildForPlayer());
  EXPECT_THAT(laidOut, testing::HasSubstr("桑园尚未建成"));
  EXPECT_THAT(laidOut, testing::Not(testing::HasSubstr("建桑园")));
  // Two goods in one note are each told in words of their own.
  const std::string note = YearLedgerSteward::BoughtNote(ledger);
  EXPECT_EQ(note.find("本家不产"), note.rfind("本家不产")) << note;
  // Milled rice is made, if short: its row is no puzzle, and the note leaves it out.
  EXPECT_THAT(YearLedgerSteward::BoughtNote(ledger), testing::Not(testing::HasSubstr("精米")));
  // An estate that makes none of its goods yet is told only to buy, in the steward's line.
  const YearLedgerSnapshot bare{.householdEntries = {{kSilk, 0, 2}, {kRedRice, 0, 2}}};
  EXPECT_EQ(YearLedgerSteward::BoughtNote(bare), "");
}

// The page's sales are this year's, paid in the next: last year's, still waiting on the estate, is named apart.
// A shortfall names the building whose next level gives the most for its copper: a grown house told to raise or add a
// mill raised its highest one, two more a year for 3,400 copper, where a new one would have milled ten.
TEST_F(YearLedgerTest, AShortfallNamesTheLevelThatGivesTheMostForItsCopper) {
  for (const auto& [id, name] : {std::pair{kPaddy, "水田"}, std::pair{kMill, "碾坊"}}) {
    cfg::BuildMain row = *Table<cfg::TbBuildMain>().GetOrDefault(id);
    row.Name = name;
    AddRows<cfg::TbBuildMain>({row});
  }
  AddRows<cfg::TbBuildingProcessMain>({{.Id = kMill, .Name = "碾坊", .ConsumeItems = kRice, .GainItems = kMilled}});
  AddRows<cfg::TbTrait>({{.Id = 8017, .TraitType = cfg::TraitType::家用特质, .HouseholdItems = {{kMilled, 20}}}});
  // Two paddies and two mills, the third-level mill at its last level: 40 rice, 20 of it milled.
  Own(kPaddy, {.level = 3});
  Own(kMill, {.level = 3});
  AddPerson({.family = player.familyId(), .traits = {8017}});
  EXPECT_THAT(YearLedgerSteward::Line(YearLedgerSnapshot::BuildForPlayer(), 0),
              testing::HasSubstr("碾坊制得不够，最省的是把1级的碾坊升一级（200文），每年多制5份，把稻谷制成精米自用"));
  // Rice short as well: of the two paddies, the lower, whose level gives as much for half the copper.
  AddPerson({.family = player.familyId(), .traits = {8017}});
  AddPerson({.family = player.familyId(), .traits = {8017}});
  EXPECT_THAT(YearLedgerSteward::Line(YearLedgerSnapshot::BuildForPlayer(), 0),
              testing::HasSubstr("碾坊无料可制：多建或升级水田，最省的是把1级的水田升一级（200文），每年多产10份"));
}

TEST_F(YearLedgerTest, LastYearsSaleThatStillWaitsIsNamedApart) {
  EXPECT_EQ(YearLedgerSteward::WaitingSaleNote(), "");
  BuildManager::Instance().SetUncollectedSaleCopper(5'120);
  EXPECT_THAT(YearLedgerSteward::WaitingSaleNote(), testing::StartsWith("上年余粮售得5120"));
  BuildManager::Instance().ClearUncollectedSaleCopper();
}

// The steward reads the same account every year: his notes change their words from one year to the next, never
// their figures.
TEST_F(YearLedgerTest, TheStewardsNotesAreWordedAfreshEachYearWithTheSameFigures) {
  BuildManager::Instance().SetUncollectedSaleCopper(5'120);
  std::set<std::string> bought, waiting;
  for (const int turn : {7, 8, 9}) {
    GameTurnManager::Instance().SetTurn(turn);
    const std::string note = YearLedgerSteward::BoughtNote(YearLedgerSnapshot::BuildForPlayer());
    EXPECT_THAT(note,
                testing::AllOf(testing::StartsWith("胭脂米"), testing::HasSubstr("2份"), testing::HasSubstr("200文"),
                               testing::HasSubstr("0/2"), testing::HasSubstr("建农庄得人打理")));
    bought.insert(note);
    waiting.insert(YearLedgerSteward::WaitingSaleNote());
    EXPECT_THAT(YearLedgerSteward::WaitingSaleNote(), testing::HasSubstr("5120"));
  }
  EXPECT_EQ(bought.size(), 3U);
  EXPECT_EQ(waiting.size(), 3U);
  BuildManager::Instance().ClearUncollectedSaleCopper();
}

// The shrine's offering comes out of the household: once an offered good runs short the steward names the offering and
// how many years of it are left, and says nothing while the household has enough of it.
TEST_F(YearLedgerTest, AnOfferingThatLeavesTheHouseholdShortIsNamedWithTheYearsLeft) {
  SetRows<cfg::TbFamilyEnshrineGod>({{.Id = 1, .Name = "灶王爷", .YearlyOfferItems = {{kRice, 1}, {kRedRice, 1}}}});
  EXPECT_EQ(YearLedgerSteward::OfferingNote(YearLedgerSnapshot::BuildForPlayer()), "") << "no worship";
  ASSERT_TRUE(FamilyEnshrineProtocol::SetWorship(1));
  const YearLedgerSnapshot ledger = YearLedgerSnapshot::BuildForPlayer();
  ASSERT_THAT(ledger.householdEntries, testing::Contains(FieldsAre(kRedRice, 0, 3)));
  EXPECT_EQ(YearLedgerSteward::OfferingNote(ledger),
            "供奉灶王爷每年从家用里取稻谷1份、胭脂米1份，已算在所需之内；照常再供20年，进度满了便不再取。");
  const YearLedgerSnapshot covered{.householdEntries = {{kRice, 5, 5}, {kRedRice, 3, 3}, {kMilled, 5, 8}}};
  EXPECT_EQ(YearLedgerSteward::OfferingNote(covered), "") << "the short good is not offered";
}

// The ledger's household is the whole clan's and the branches screen lists the main house's: the steward says what
// else the ledger counts, and whose house the outer one is, since a new game's first ledger names it before the player
// has met it. The fixture's member is of another line than the clan's book, so an outer house's.
TEST_F(YearLedgerTest, WhatTheHouseholdCountsBesidesTheMainHouseIsNamed) {
  const std::string outer =
      "府中家用是全族合计（「家族势力」只列本家）：另有外家" + eater->fullName() + "一房的稻谷4份、精米8份、胭脂米2份";
  EXPECT_EQ(YearLedgerSteward::HouseholdPartsNote(), outer + "。");
  SetRows<cfg::TbFamilyEnshrineGod>({{.Id = 1, .Name = "灶王爷", .YearlyOfferItems = {{kRice, 1}, {kRedRice, 1}}}});
  ASSERT_TRUE(FamilyEnshrineProtocol::SetWorship(1));
  EXPECT_EQ(YearLedgerSteward::HouseholdPartsNote(), outer + "，供奉的稻谷1份、胭脂米1份。");
}

// A purse that lies idle many years deep is told what copper still buys: the estate's levels and the teaching stars,
// the cheapest named. A year that loses or leaves the household short, a purse of a few years' end, or an estate with
// nothing left to raise hears nothing.
TEST_F(YearLedgerTest, AnIdlePurseIsToldWhatCopperStillBuys) {
  const YearLedgerSnapshot gaining{
      .householdEntries = {{kRice, 4, 4}}, .expectedSaleCopper = 5'000, .totalTaxCopper = 3'000};
  for (BuildResource* paddy : player.GetResourceBuildList()) paddy->SetBuildLv(10);
  for (BuildProcess* mill : player.GetProcessBuildList()) mill->SetBuildLv(3);
  EXPECT_EQ(YearLedgerSteward::SparePurseNote(gaining, 40'000), "") << "nothing left to raise";
  for (BuildResource* paddy : player.GetResourceBuildList()) paddy->SetBuildLv(1);
  for (BuildProcess* mill : player.GetProcessBuildList()) mill->SetBuildLv(1);

  Own(kPaddy, {.level = 4});   // next level 500
  Own(kPaddy, {.level = 10});  // at the top
  SetRows<cfg::TbSchoolTeachStar>({{1, 100}, {2, 125, {1, 1200}}, {3, 150, {2, 10}}});
  const BuildUnitId school = Own(kSchool, {.level = 2});
  RoleBasic& master = AddClanMember(player, {.age = 40});
  RoleBasic& starred = AddClanMember(player, {.age = 40});
  starred.SetTeachStar(2);  // the next star asks yuanbao
  ASSERT_TRUE(SchoolProtocol::AppointTeacher(school, 0, master.id()));
  ASSERT_TRUE(SchoolProtocol::AppointTeacher(school, 1, starred.id()));

  const std::string note = YearLedgerSteward::SparePurseNote(gaining, 40'000);
  EXPECT_THAT(note, testing::StartsWith("府库存有40000"));
  EXPECT_THAT(note, testing::HasSubstr("年末开销3000"));
  // The fixture's paddy and mill at level 1 rise for 200, the paddy at 4 for 500; the school's own level is not sold
  // here, nor a star for yuanbao.
  EXPECT_THAT(note, testing::HasSubstr("3处田庄作坊还能升级，最便宜的一级200文"));
  EXPECT_THAT(note, testing::HasSubstr("学堂1位先生可升星，1200文起"));

  YearLedgerSnapshot shortOfRice = gaining;
  shortOfRice.householdEntries = {{kRice, 2, 4}};
  shortOfRice.householdBuyCopper = 20;
  YearLedgerSnapshot losing = gaining;
  losing.totalTaxCopper = 6'000;
  const struct {
    const char* why;
    YearLedgerSnapshot ledger;
    std::int64_t copper;
  } quiet[] = {
      {"a purse under 20,000", gaining, 19'999},
      {"a household short", shortOfRice, 40'000},
      {"a losing year", losing, 40'000},
  };
  for (const auto& [why, ledger, copper] : quiet)
    EXPECT_EQ(YearLedgerSteward::SparePurseNote(ledger, copper), "") << why;
  const YearLedgerSnapshot dearYearsEnd{.expectedSaleCopper = 9'000, .totalTaxCopper = 5'000};
  EXPECT_EQ(YearLedgerSteward::SparePurseNote(dearYearsEnd, 24'999), "") << "under five years of the year's end";
  EXPECT_NE(YearLedgerSteward::SparePurseNote(dearYearsEnd, 25'000), "");
}

// A main house on a lean fare that costs standing or favour is told what the fare costs and what the usual one would
// add, and whether the year's net bears it or for how many years the purse would; the usual fare, or a lean one that
// costs nothing, hears nothing.
TEST_F(YearLedgerTest, ALeanFareThatCostsStandingIsNamedWithWhatTheUsualWouldCost) {
  using Household = FamilyFactionHouseholdHelper;
  SetRows<cfg::TbFactionUpkeepTier>({{1, 0, "常供", 0, 1, 0}, {2, -1, "俭省", -2, 0.5f, 0}});
  SetRows<cfg::TbFactionUpkeepFavor>({{1, 0, 1, 0, 0}, {2, -1, 1, -32, -8}});
  // 4 rice, 8 milled and 2 red rice at the usual fare, 2, 4 and 1 at half: 2 x 10 + 4 x 30 + 1 x 100 more.
  AddPerson({.family = player.familyId(), .genealogy = player.officialGenealogyId(), .traits = {8014}});
  const int mainHouse = player.officialGenealogyId();
  const YearLedgerSnapshot gaining{.expectedSaleCopper = 300};
  EXPECT_EQ(YearLedgerSteward::LeanFareNote(gaining, 0), "") << "the usual fare";

  ASSERT_TRUE(Household::TrySetUpkeepTier(mainHouse, -1));
  const std::string coin = EmojiHelper::GetEmoji(GlobalDefines::item_铜币_ID);
  EXPECT_EQ(YearLedgerSteward::LeanFareNote(gaining, 0),
            "本家如今供养「俭省」，族人好感各-32、每年威望-8。改回「常供」，本家家用每年约多240" + coin +
                "的物产，今年盈余300" + coin + "担得起，可在「家族势力」改回。");
  // A year whose net falls short of the usual fare is weighed against the purse: 40 short a year.
  const YearLedgerSnapshot losing{.expectedSaleCopper = 200};
  const YearLedgerSnapshot inTheRed{.expectedSaleCopper = 200, .totalTaxCopper = 240};
  const struct {
    const char* why;
    const YearLedgerSnapshot& ledger;
    std::int64_t copper;
    std::string ends;
  } weighed[] = {
      {"an empty purse", losing, 0, "今年盈余200" + coin + "担不起：先多建、升级产业，家用多些自足再改回。"},
      {"a purse in debt", losing, -500, "今年盈余200" + coin + "担不起：先多建、升级产业，家用多些自足再改回。"},
      {"a purse of under a year", losing, 39, "今年盈余200" + coin + "担不起：先多建、升级产业，家用多些自足再改回。"},
      {"a purse of a few years", losing, 199,
       "今年盈余200" + coin + "担不起，府库现有199" + coin + "只够撑约4年：先多建、升级产业，家用多些自足再改回。"},
      {"a purse of five years", losing, 200,
       "今年盈余200" + coin + "，改回后每年约短40" + coin + "，府库现有200" + coin +
           "够撑约5年：可在「家族势力」改回，趁这几年多建、升级产业。"},
      {"a purse of decades", losing, 2'000,
       "今年盈余200" + coin + "，改回后每年约短40" + coin + "，府库现有2000" + coin +
           "够撑20年以上：可在「家族势力」改回，趁这几年多建、升级产业。"},
      {"a year that loses already", inTheRed, 2'000,
       "今年亏损40" + coin + "，改回后每年约短280" + coin + "，府库现有2000" + coin +
           "够撑约7年：可在「家族势力」改回，趁这几年多建、升级产业。"},
  };
  for (const auto& [why, ledger, copper, ends] : weighed) {
    EXPECT_THAT(YearLedgerSteward::LeanFareNote(ledger, copper), testing::EndsWith(ends)) << why;
  }
  // Milled rice that would have been sold costs the net its sale less the trade tax: 2 x 10 + 4 x 30 x 0.55 + 100.
  const YearLedgerSnapshot sellingMilled{.saleEntries = {{kMilled, 10, 300}},
                                         .expectedSaleCopper = 200,
                                         .taxPreview = {.IndustryRevenue = 1000, .KeLiTax = 450}};
  EXPECT_THAT(YearLedgerSteward::LeanFareNote(sellingMilled, 0),
              testing::EndsWith("约多240" + coin + "的物产，按本可卖得之数扣去课利，年终约少进186" + coin +
                                "，今年盈余200" + coin + "担得起，可在「家族势力」改回。"));

  // A young house's lean fare costs only favour, and the opening guide sets it: it hears what the fare costs as well.
  SetRows<cfg::TbFactionUpkeepFavor>({{1, 0, 1, 0, 0}, {2, -1, 1, -5, 0}});
  EXPECT_EQ(YearLedgerSteward::LeanFareNote(gaining, 0),
            "本家如今供养「俭省」，族人好感各-5。改回「常供」，本家家用每年约多240" + coin + "的物产，今年盈余300" +
                coin + "担得起，可在「家族势力」改回。");
  SetRows<cfg::TbFactionUpkeepFavor>({{1, 0, 1, 0, 0}, {2, -1, 1, 0, 0}});
  EXPECT_EQ(YearLedgerSteward::LeanFareNote(gaining, 0), "") << "a lean fare that costs neither standing nor favour";
}

// A house short of its table is told it may lower its fare, but not once it is on a lean one: the fare's note that
// follows may tell it to go back, and a new game's guide leaves the house on the leanest.
TEST_F(YearLedgerTest, AHouseAlreadyOnALeanFareIsNotToldToLowerIt) {
  SetRows<cfg::TbFactionUpkeepTier>({{1, 0, "常供", 0, 1, 0}, {2, -1, "苛刻", 0, 0.3f, 0}});
  SetRows<cfg::TbFactionUpkeepFavor>({{1, 0, 1, 0, 0}, {2, -1, 1, -10, 0}});
  // Two rice short, worth 20: nothing sold, then sales of 40 with a full purse.
  const struct {
    const char* why;
    YearLedgerSnapshot ledger;
    std::int64_t copper;
  } shortOfTable[] = {
      {"a year that loses by its purchase", {.householdEntries = {{kRice, 2, 4}}, .householdBuyCopper = 20}, 0},
      {"a year whose purchase eats its sales",
       {.householdEntries = {{kRice, 2, 4}}, .expectedSaleCopper = 40, .householdBuyCopper = 20},
       5000},
  };
  for (const auto& [why, ledger, copper] : shortOfTable) {
    ASSERT_TRUE(FamilyFactionHouseholdHelper::TrySetUpkeepTier(player.officialGenealogyId(), 0));
    EXPECT_THAT(YearLedgerSteward::Line(ledger, copper), testing::HasSubstr("调低供养档")) << why;
    ASSERT_TRUE(FamilyFactionHouseholdHelper::TrySetUpkeepTier(player.officialGenealogyId(), -1));
    const std::string lean = YearLedgerSteward::Line(ledger, copper);
    EXPECT_THAT(lean, testing::HasSubstr("主子，")) << why;
    EXPECT_THAT(lean, testing::Not(testing::HasSubstr("调低供养档"))) << why << ": " << lean;
  }
}

// The losing year's news tells the house to lower a fare in the branches' page: not once the main house and every
// outer branch with people in it are on the leanest, where there is nothing lower to choose.
TEST_F(YearLedgerTest, TheLosingYearsNewsSaysLowerAFareOnlyWhileALowerOneIsLeft) {
  using Household = FamilyFactionHouseholdHelper;
  // The same table at either fare, so that the year loses alike.
  SetRows<cfg::TbFactionUpkeepTier>({{1, 0, "常供", 0, 1, 0}, {2, -2, "苛刻", 0, 1, 0}});
  SetRows<cfg::TbFactionUpkeepFavor>({{1, 0, 1, 0, 0}, {2, -2, 1, -10, 0}});
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  const auto toldToLower = [&news] {
    news.BeginNewYearBrief();
    news.CollectNetIncomeNegativeBrief();
    const auto& entries = news.briefEntryList();
    return std::any_of(entries.begin(), entries.end(), [](const auto& entry) {
      return entry.type() == static_cast<int>(cfg::JoyfulBriefType::岁入告负);
    });
  };
  // The eater's line is a branch of the clan outside the main house.
  const int branch = eater->factionId();
  ASSERT_NE(branch, player.officialGenealogyId());
  ASSERT_LT(YearLedgerSnapshot::GetNetAfterTaxAndBuyForPlayer(), 0);
  EXPECT_TRUE(toldToLower()) << "the usual fare";
  ASSERT_TRUE(Household::TrySetUpkeepTier(player.officialGenealogyId(), -2));
  EXPECT_TRUE(toldToLower()) << "the main house on the leanest, an outer branch on the usual fare";
  ASSERT_TRUE(Household::TrySetUpkeepTier(branch, -2));
  ASSERT_LT(YearLedgerSnapshot::GetNetAfterTaxAndBuyForPlayer(), 0);
  EXPECT_FALSE(toldToLower()) << "every fare on the leanest";
  AddBranch(player, "鲁", {40}, true);
  EXPECT_FALSE(toldToLower()) << "servants are fed in copper, whatever their fare";
}

// A great house on the usual fare that its members mislike hears what the next richer fare costs and wins, while its
// year sells over its table; any other fare, a year that loses, or a rank content with the usual fare hears nothing.
TEST_F(YearLedgerTest, AUsualFareThatCostsFavourIsNamedWithWhatTheRicherWouldCostAndWin) {
  using Household = FamilyFactionHouseholdHelper;
  SetRows<cfg::TbFactionUpkeepTier>(
      {{1, 0, "常供", 0, 1, 0}, {2, 1, "优厚", 3, 1.5f, 0}, {3, -1, "俭省", -2, 0.5f, 0}});
  SetRows<cfg::TbFactionUpkeepFavor>({{1, 0, 1, -15, 0}, {2, 1, 1, 10, 30}, {3, -1, 1, -30, 0}});
  // 4 rice, 8 milled and 2 red rice at the usual fare, 6, 12 and 3 at half again: 2 x 10 + 4 x 30 + 1 x 100 more.
  AddPerson({.family = player.familyId(), .genealogy = player.officialGenealogyId(), .traits = {8014}});
  const std::string coin = EmojiHelper::GetEmoji(GlobalDefines::item_铜币_ID);
  const YearLedgerSnapshot selling{.expectedSaleCopper = 300};
  EXPECT_EQ(YearLedgerSteward::RichFareNote(selling),
            "本家供养「常供」，族人好感各-15（好感跌破零便心生不满，跌破-50便离心）。改「优厚」，本家家用每年约多240" +
                coin + "的物产，族人好感各+10、每年威望+30；今年卖余300" + coin + "，自家出产便供得起。");
  const YearLedgerSnapshot sellingLess{.expectedSaleCopper = 200};
  EXPECT_THAT(YearLedgerSteward::RichFareNote(sellingLess),
              testing::EndsWith("今年卖余200" + coin + "，不足的须采买。"));
  FamilyManager::Instance().ModifyPlayerInfluence(player.GetInfluenceCap());
  EXPECT_THAT(YearLedgerSteward::RichFareNote(selling), testing::HasSubstr("的物产，族人好感各+10；今年"))
      << "standing at its cap is not won";
  const YearLedgerSnapshot losing{.expectedSaleCopper = 100, .totalTaxCopper = 150};
  EXPECT_EQ(YearLedgerSteward::RichFareNote(losing), "") << "a year that loses";

  ASSERT_TRUE(Household::TrySetUpkeepTier(player.officialGenealogyId(), -1));
  EXPECT_EQ(YearLedgerSteward::RichFareNote(selling), "") << "a lean fare, which the lean-fare note speaks of";
  ASSERT_TRUE(Household::TrySetUpkeepTier(player.officialGenealogyId(), 0));
  SetRows<cfg::TbFactionUpkeepFavor>({{1, 0, 1, 0, 1}, {2, 1, 1, 10, 30}});
  EXPECT_EQ(YearLedgerSteward::RichFareNote(selling), "") << "a rank content with the usual fare";
}

}  // namespace
}  // namespace qelmara

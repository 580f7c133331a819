/*
 * Follows the player's purse through the year's end: dues, purchases and sales, the news that
 * reports them, and the starvation that debt can bring. The gate runs before the settlement and
 * may leave a starvation penalty pending, which the next settlement uses up. Purse, waiting sale
 * and news live in singletons, so each test sets them to known amounts before it runs the
 * settlement. The last tests cover hiring servants, working for copper and the yearly refinement
 * of tastes.
 */
#include <gmock/gmock.h>

#include <limits>
#include <optional>

#include "base/ranges.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/families/servants/servant_protocol.h"
#include "gameplay/families/settlement/household_taste_upgrade_pass.h"
#include "gameplay/families/settlement/negative_copper_cross_year_gate.h"
#include "gameplay/families/settlement/player_annual_settlement_pass.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using Gate = NegativeCopperCrossYearGate;
using Settlement = PlayerAnnualSettlementPass;

// Gives every test a player clan on three cells and a recorder for tips and dialogs. The members
// are initialised before the constructor body runs, so the clan is made before the copper row is
// set.
class HouseholdTest : public testing::Test {
 protected:
  HouseholdTest() {
    SetRows<cfg::TbItem>({{.Id = GlobalDefines::item_铜币_ID, .Name = "铜币", .Type = cfg::ItemType::货币}});
  }

  static int Copper() { return ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID); }
  static void Earn(int copper) { ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, copper); }

  // Leaves a starvation penalty pending. A purse of 500 loses 501 and one already at -1 loses 0,
  // so both end at -1, the smallest debt at which the gate asks.
  void InsistInDebt() {
    ItemProtocol::ForceRemoveCopper(Copper() + 1);
    Gate::TryConfirmInsistCrossYear({});
    screen.Press("坚持跨年");
  }

  NotifyRecorder screen;
  Family& clan = MakePlayerClan({.cells = {{5, 5}, {6, 5}, {7, 5}}});
};

TEST_F(HouseholdTest, TaxesAreTakenAsPreviewedOnceUnlockedEvenIntoDebt) {
  AddClanMember(clan);
  AddClanMember(clan).SetDeath();
  Earn(100);
  // Until the tax is unlocked, a settlement leaves the purse as it was.
  EXPECT_EQ(Settlement::Run().copperEnd, 100);

  FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::AnnualTax);
  // The first part is a tenth, rounded down: 9 gives 0 and 1234 gives 123. The rest is 30 for each
  // of the three cells and 20 for each of the two living members; the dead one is not counted.
  EXPECT_EQ(Settlement::PreviewAnnualTax(&clan, 9).KeLiTax, 0);
  EXPECT_EQ(Settlement::PreviewAnnualTax(&clan, 1234).Total(), 123 + 3 * 30 + 2 * 20);

  const AnnualTaxPreview preview = Settlement::PreviewAnnualTax(&clan);
  const PlayerAnnualSettlementResult result = Settlement::Run();
  EXPECT_EQ(result.tax, preview);
  // 100 less 90 for the cells and 40 for the living. Debt made by the tax itself starves nobody,
  // since no one insisted at the gate.
  EXPECT_EQ(Copper(), -30);
  EXPECT_FALSE(result.starved);
}

// What the year's end takes is told in the new year's news, or the purse falls after the year's sale with no word.
TEST_F(HouseholdTest, TheYearsEndTellsWhatItTookInTheNews) {
  const auto told = [] {
    for (const msg::JoyfulBriefEntry& entry : JoyfulNewsManager::Instance().briefEntryList()) {
      if (entry.type() == static_cast<int>(cfg::JoyfulBriefType::年终结算)) return entry.extra_name();
    }
    // Must be a std::string, because both returns of the lambda have to deduce the same type.
    return std::string("(nothing)");
  };
  Settlement::Run();
  EXPECT_EQ(told(), "(nothing)");

  AddClanMember(clan);
  FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::AnnualTax);
  Earn(10'000);
  // told() returns the first matching entry, so a fresh brief is begun before each settlement
  // whose news is read.
  JoyfulNewsManager::Instance().BeginNewYearBrief();
  const PlayerAnnualSettlementResult result = Settlement::Run();
  EXPECT_EQ(told(), fmt::format("府库付出赋税{}文", result.copperStart - result.copperEnd));

  JoyfulNewsManager::Instance().BeginNewYearBrief();
  // The three payments add up to 12000 + 20000 + 1000 = 33000. Tribute is income and stays out of
  // that sum.
  JoyfulNewsManager::Instance().TryAddYearEndSettlementBrief({.tax = {.KeLiTax = 9'000, .DingTax = 3'000},
                                                              .homeRestCopper = 1'000,
                                                              .servantSalaryCopper = 20'000,
                                                              .tributeCopper = 700});
  EXPECT_EQ(told(), "府库付出赋税12000文、仆家年俸20000文、家居静养1000文，共33000文；附庸进贡700文");
}

// The turn takes the purchase and gathers last year's waiting sale before the dues: the news gives both, and a purse
// before and after that the items account for, or a player who saw only the two purses took the ledger for wrong.
TEST_F(HouseholdTest, TheYearsEndNewsAccountsForThePurchaseAndTheSalesAtTheTurn) {
  const auto told = [] {
    for (const msg::JoyfulBriefEntry& entry : JoyfulNewsManager::Instance().briefEntryList()) {
      if (entry.type() == static_cast<int>(cfg::JoyfulBriefType::年终结算)) return entry.extra_name();
    }
    return std::string("(nothing)");
  };
  AddClanMember(clan);
  FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::AnnualTax);
  Earn(5'000);
  const int tax = Settlement::PreviewAnnualTax(&clan).Total();
  ASSERT_GT(tax, 0);

  JoyfulNewsManager::Instance().BeginNewYearBrief();
  // The news opens with 5000, the purse before the purchase and the gathered sale, although both
  // happen before Run. Starting from the purse that Run finds would leave the 1200 and the 800
  // unexplained.
  Settlement::PayHouseholdPurchase(1'200);
  Earn(800);  // last year's sale, gathered by the turn
  // Only notes the sale for the news; Earn has already moved the copper. Adding it here too would
  // put copperEnd 800 too high.
  Settlement::NoteSaleCollectedAtTurn(800);
  // This sale is told as waiting and does not enter copperEnd.
  BuildManager::Instance().SetUncollectedSaleCopper(2'500);
  const PlayerAnnualSettlementResult result = Settlement::Run();
  const int turn = result.turn;
  EXPECT_EQ(result.copperEnd, 5'000 - 1'200 + 800 - tax);
  EXPECT_EQ(told(), fmt::format("府库付出赋税{}文、采买家用1200文，共{}文；收进第{}年余粮售卖所得800文；"
                                "府库由5000文变为{}文。第{}年余粮售得2500文，待在本家宅第上点收",
                                tax, tax + 1'200, turn - 1, result.copperEnd, turn));

  // A purse that the dues take below nothing is told so, and that the waiting sale mends it.
  JoyfulNewsManager::Instance().BeginNewYearBrief();
  // 1000 - 3000 leaves -2000, and the waiting 2500 covers it, which brings in the closing clause
  // about the deficit.
  JoyfulNewsManager::Instance().TryAddYearEndSettlementBrief(
      {.turn = 9, .copperStart = 1'000, .copperEnd = -2'000, .tax = {.KeLiTax = 3'000}, .saleWaitingCopper = 2'500});
  EXPECT_EQ(
      told(),
      "府库付出赋税3000文；府库由1000文变为-2000文。第9年余粮售得2500文，待在本家宅第上点收，点收之后亏空便可补上");

  // Told once: the next year's end knows of no purchase.
  JoyfulNewsManager::Instance().BeginNewYearBrief();
  BuildManager::Instance().ClearUncollectedSaleCopper();
  EXPECT_EQ(Settlement::Run().householdBuyCopper, 0);
  EXPECT_EQ(told(), fmt::format("府库付出赋税{}文", tax));
}

// The year's sale waits on the estate when the bill is paid: a purse that it will mend is not told of ruin.
TEST_F(HouseholdTest, TheDeficitIsToldOnlyWhenTheWaitingSaleCannotCoverIt) {
  const auto warned = [] {
    return std::ranges::any_of(JoyfulNewsManager::Instance().briefEntryList(), [](const msg::JoyfulBriefEntry& e) {
      return e.type() == static_cast<int>(cfg::JoyfulBriefType::府库亏空);
    });
  };
  AddClanMember(clan);
  FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::AnnualTax);
  const int bill = Settlement::PreviewAnnualTax(&clan).Total();
  struct Case {
    int purse;
    int waitingSale;
    bool told;
  };
  // The cases sit on the edge: a purse one short is told, but not when a sale of 1 brings it back
  // to exactly 0. Ten short with a sale of 5 still leaves -5.
  for (const Case c : {Case{bill - 1, 0, true}, Case{bill - 1, 1, false}, Case{bill - 10, 5, true},
                       Case{bill, 0, false}, Case{0, bill, false}}) {
    SCOPED_TRACE(fmt::format("purse {} sale {}", c.purse, c.waitingSale));
    // The settlement before may have left any balance, even a debt, so the purse is moved down or
    // up to the exact amount. At most one of the two lines acts.
    if (Copper() > c.purse) ItemProtocol::ForceRemoveCopper(Copper() - c.purse);
    if (Copper() < c.purse) Earn(c.purse - Copper());
    BuildManager::Instance().SetUncollectedSaleCopper(c.waitingSale);
    JoyfulNewsManager::Instance().BeginNewYearBrief();
    Settlement::Run();
    EXPECT_EQ(warned(), c.told);
  }
  BuildManager::Instance().ClearUncollectedSaleCopper();
}

TEST_F(HouseholdTest, TheGateAsksOnlyInDebt) {
  int yearsEnded = 0;
  const auto endYear = [&] { ++yearsEnded; };
  // An empty purse is not a debt, so the callback runs at once without a dialog.
  Gate::TryConfirmInsistCrossYear(endYear);
  EXPECT_EQ(yearsEnded, 1);

  ItemProtocol::ForceRemoveCopper(40);
  Gate::TryConfirmInsistCrossYear(endYear);
  EXPECT_THAT(screen.notify->content, testing::StartsWith("府库亏空（当前铜币 -40）。"));
  // Cancelling neither ends the year nor leaves a penalty behind.
  screen.Press("取消跨年");
  EXPECT_EQ(yearsEnded, 1);
  EXPECT_FALSE(Gate::PendingStarvationPenalty());

  Gate::TryConfirmInsistCrossYear(endYear);
  screen.Press("坚持跨年");
  EXPECT_EQ(yearsEnded, 2);
  EXPECT_TRUE(Gate::PendingStarvationPenalty());

  // The year's waiting sale is collected before the year ends: a debt that it covers threatens nobody.
  BuildManager::Instance().SetUncollectedSaleCopper(40);
  // Cleared so that a dialog found afterwards can only come from the next call.
  screen.notify.reset();
  Gate::TryConfirmInsistCrossYear(endYear);
  EXPECT_EQ(yearsEnded, 3);
  EXPECT_FALSE(screen.notify.has_value());
  // Passing the gate without a question also drops the penalty left by the earlier insistence.
  EXPECT_FALSE(Gate::PendingStarvationPenalty());
  BuildManager::Instance().ClearUncollectedSaleCopper();
}

TEST_F(HouseholdTest, InsistingStarvesOneMemberAndTheLeaderLast) {
  RoleBasic& member = AddClanMember(clan);
  InsistInDebt();
  EXPECT_EQ(Settlement::Run().starvedRoleId, member.id());
  // The first settlement used up the penalty, so a second one starves nobody without a new
  // insistence.
  EXPECT_FALSE(Settlement::Run().starved);

  member.SetDeath();
  InsistInDebt();
  EXPECT_EQ(Settlement::Run().starvedRoleId, clan.leaderId());
}

TEST_F(HouseholdTest, AnAbandonedInsistenceStarvesNobodyLater) {
  InsistInDebt();
  // Brings the purse from -1 to 499, so the gate passes freely and withdraws the pending penalty.
  Earn(500);
  Gate::TryConfirmInsistCrossYear({});
  EXPECT_FALSE(Settlement::Run().starved);

  InsistInDebt();
  msg::GameMainData otherSlot;
  // Loading another slot, even an empty one, must drop the penalty, or the insistence would carry
  // over into that game.
  FamilyManager::Instance().Load(otherSlot);
  EXPECT_FALSE(Gate::PendingStarvationPenalty());
}

TEST_F(HouseholdTest, ServantsAreChargedForOnlyWhenHired) {
  Earn(799);
  // A servant costs 200, so four need 800, one more than the purse holds. For 1 << 30 the price
  // would wrap to exactly 0 in 32 bits and look affordable.
  for (const int count : {0, -2, 4, 1 << 30}) EXPECT_FALSE(ServantProtocol::EmployServant(count));
  EXPECT_EQ(screen.lastTip(), "铜币不足");
  EXPECT_TRUE(ServantProtocol::EmployServant(2));
  EXPECT_EQ(clan.servantCount(), 2);

  clan.MarkDestroyed();
  // The 399 left would pay for one more, so the refusal comes from the clan's state and not from
  // its purse.
  EXPECT_FALSE(ServantProtocol::EmployServant(1));
  EXPECT_EQ(Copper(), 399);
}

TEST_F(HouseholdTest, WorkTurnsActionPointsIntoCopperAndPractice) {
  SetActionPoints(4);
  const RoleId worker = clan.leaderId();
  EXPECT_FALSE(FamilyProtocol::DoFamilyWork(worker, cfg::AttrType::All, 1));
  EXPECT_FALSE(FamilyProtocol::DoFamilyWork(0, cfg::AttrType::书, 1));
  EXPECT_FALSE(FamilyProtocol::DoFamilyWork(worker, cfg::AttrType::书, 5));
  EXPECT_THAT(screen.tips, testing::ElementsAre("无法打工", "请先指派家族成员", "行动力不足"));

  // Each point spent gives 100 copper and 1 practice. The one point left of four also shows that
  // the refused calls took none.
  EXPECT_TRUE(FamilyProtocol::DoFamilyWork(worker, cfg::AttrType::书, 3));
  EXPECT_EQ(Copper(), 300);
  EXPECT_EQ(RoleManager::Instance().ap(), 1);
  EXPECT_EQ(LeaderOf(clan).GetAttrExpCurrent(cfg::AttrType::书), 3);
}

// A damaged slot can hold action points at the integer limit; the copper, the practice and the event chance must not
// wrap round.
TEST_F(HouseholdTest, WorkWithActionPointsAtTheIntegerLimitSaturates) {
  constexpr int kMax = std::numeric_limits<int>::max();
  LoadActionPoints(kMax);
  RoleBasic& worker = LeaderOf(clan);
  const int art = worker.GetAttr(cfg::AttrType::书);
  const std::optional<FamilyWorkGain> gain = FamilyProtocol::DoFamilyWork(worker.id(), cfg::AttrType::书, kMax);
  ASSERT_TRUE(gain);
  EXPECT_EQ(gain->copperGain, kMax);
  EXPECT_EQ(gain->expGain, kMax);
  EXPECT_EQ(RoleManager::Instance().ap(), 0);
  // Nine practice make one point of the art: 2147483647 gives 238609294 points and leaves 1 over.
  EXPECT_EQ(worker.GetAttr(cfg::AttrType::书), art + kMax / 9);
  EXPECT_EQ(worker.GetAttrExpCurrent(cfg::AttrType::书), kMax % 9);
}

TEST_F(HouseholdTest, NoMoreTastesAreRefinedInAYearThanTheYearlyCap) {
  const auto taste = [](int id, int level, int itemId) {
    cfg::Trait trait;
    trait.Id = id;
    trait.Level = level;
    // Ids 11 and 12 fall in series 1 and id 22 in series 2. The level 2 row of the other series
    // comes first in the table, so a choice made by level alone would pick the wrong trait.
    trait.Series = id / 10;
    trait.TraitType = cfg::TraitType::家用特质;
    trait.HouseholdItems = {{itemId, 0}};
    return trait;
  };
  SetRows<cfg::TbTrait>({taste(11, 1, 20001), taste(22, 2, 30002), taste(12, 2, 30001)});
  std::vector<RoleBasic*> members;
  // The count must stay above the yearly cap, or the cap would never be reached. The pointers are
  // kept while more members are added, so the test relies on roles staying where they are in
  // memory.
  for (int i = 0; i < 600; ++i) members.push_back(&AddClanMember(clan));
  for (RoleBasic* member : members) member->AddTrait(11);

  HouseholdTasteUpgradePass::Run();
  const auto refined = Filter(members, [](const RoleBasic* member) { return member->HasTrait(12); });
  ASSERT_EQ(std::ssize(refined), GlobalDefines::家用口味升级每年上限);
  // The refined taste replaces the old one instead of joining it.
  EXPECT_FALSE(refined.front()->HasTrait(11));
}

}  // namespace
}  // namespace qelmara

/*
 * Runs a clan's trade caravan through its whole life against small hand-written config tables.
 * Goods go from the bags to a shelf, the shelf becomes the cargo of a trip, and the trip travels
 * year by year until it is claimed for copper or loses everything. The tests act mostly through
 * ButlerProtocol and read the result back from the singletons that hold the state: ButlerManager
 * for shelf and trip, ItemManager for the bags, JoyfulNewsManager for the yearly news. Rows must
 * be set before the step that reads them, and a trip needs an appointed leader and a filled shelf
 * before it can depart.
 */
#include <gmock/gmock.h>

#include <limits>

#include "config/tables/tb_family_level.h"
#include "config/tables/tb_internal_post.h"
#include "config/tables/tb_internal_post_contribute.h"
#include "config/tables/tb_internal_post_slot.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_joyful_brief.h"
#include "config/tables/tb_tb_industry_order.h"
#include "config/tables/tb_trade_area.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/news/joyful_brief_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/markets/trade/auto_trade_component.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "messages/save/main.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using testing::ElementsAre;
using Phase = AutoTradeComponent::TripPhase;
constexpr int kLeaderPost = DomesticStaffDefines::PostId_商运领队;
constexpr int kJade = 3001, kSilk = 3002, kInk = 3003;

ButlerManager& Office() { return ButlerManager::Instance(); }
AutoTradeComponent& Caravan() { return Office().autoTrade(); }
// The phase is worked out from the trip on each call. With no trip the pointer is null, and the
// answer is then NoLeader or Idle, depending on whether the leader's post is held.
Phase PhaseNow() { return AutoTradeComponent::GetPhase(Office().autoTradeTripOrNull()); }

class CaravanTest : public testing::Test {
 protected:
  // The member initialisers below run before this body, so the clan and its future leader already
  // exist when the tables are filled. Nobody holds the post yet: each test calls AppointLeader
  // itself, which lets the first one look at the state without a leader.
  CaravanTest() {
    SetRows<cfg::TbFamilyLevel>({{.Id = 1, .Name = "布衣"}});
    SetRows<cfg::TbItem>(
        {{.Id = 1, .Name = "铜币", .Type = cfg::ItemType::货币},
         {.Id = kJade, .Name = "玉佩", .Type = cfg::ItemType::珍品, .MaxLimit = 99, .Price = {1, 100}},
         {.Id = kSilk, .Name = "蜀锦", .Type = cfg::ItemType::珍品, .MaxLimit = 99, .Price = {1, 200}},
         {.Id = kInk, .Name = "徽墨", .Type = cfg::ItemType::珍品, .MaxLimit = 99, .Price = {1, 200}}});
    SetRows<cfg::TbTradeArea>({{.Id = 1, .Name = "临江集"}, {.Id = 2, .Name = "云州市"}});
    SetRows<cfg::TbInternalPost>({{.Id = kLeaderPost,
                                   .Category = cfg::DomesticStaffCategory::外院,
                                   .Mode = cfg::DomesticStaffMode::加成,
                                   .AttrType = cfg::AttrType::御}});
    SetRows<cfg::TbInternalPostSlot>({{1, kLeaderPost, 0, 1}});
    // Every test starts from four places and no safety bonus unless it sets its own.
    SetCapacity(4, 0);
    clan.SetFamilyLevelId(1);
    TradeManager::Instance().Module();  // The trade areas, with no season yet.
    // All three goods are of this one type, so its bag is unlocked before any test stocks them.
    ItemManager::Instance().IncrementBagUnlockCount(cfg::ItemType::珍品);
  }

  // The leader's contribution: the pieces the caravan carries, and its safety in hundredths.
  static void SetCapacity(int pieces, int safety) {
    // Setting the rows replaces the whole table, so calling this again changes the capacity at
    // once, even for a caravan already on the road. Safety is in hundredths: 40 adds 4000 basis
    // points.
    SetRows<cfg::TbInternalPostContribute>({{1, kLeaderPost, 9999, pieces, safety}});
  }
  void AppointLeader() { ASSERT_TRUE(DomesticStaffProtocol::Assign(kLeaderPost, leader.id())); }
  static void Stock(int itemId, int count) { ItemManager::Instance().AddItem(itemId, count); }
  // Writes the shelf directly, without the bag check that TryFillShelfSlot makes, so tests can
  // load goods that were never stocked. A failed ASSERT leaves only this helper, and the calling
  // test runs on.
  static void Load(std::vector<int> slots) {
    for (std::size_t i = 0; i < slots.size(); ++i)
      ASSERT_TRUE(Caravan().TrySetShelfSlot(static_cast<int>(i), slots[i]));
  }
  // The settlement runs while the old year is still current, and only then does the turn advance.
  // Swapping the two would settle each trip against the following year.
  static void EndYear() {
    ButlerProtocol::SettleAutoTradeTransitYearEnd();
    GameTurnManager::Instance().SetTurn(CurrentTurn() + 1);
  }

  NotifyRecorder screen;
  Family& clan = MakePlayerClan();
  // Members are initialised in the order they are declared, so this must stay below the clan it is
  // added to.
  RoleBasic& leader = AddClanMember(clan, {.age = 30});
};

TEST_F(CaravanTest, TheShelfFollowsTheFreightCapacity) {
  EXPECT_EQ(PhaseNow(), Phase::NoLeader);
  EXPECT_FALSE(ButlerProtocol::TryFillShelfSlot(0, kJade));
  AppointLeader();
  EXPECT_EQ(PhaseNow(), Phase::Idle);

  SetCapacity(5, 0);
  Load({kJade, 0, kSilk, 0, kInk});
  // Shrinking closes the gaps before it cuts: five places with three goods fit into three without
  // losing any. Only at two places does the last good, the ink, fall off, and growing back to four
  // adds empty places without bringing it back.
  SetCapacity(3, 0);
  Caravan().SyncShelfCapacity();
  EXPECT_THAT(Caravan().ShelfSlots(), ElementsAre(kJade, kSilk, kInk));
  SetCapacity(2, 0);
  Caravan().SyncShelfCapacity();
  EXPECT_THAT(Caravan().ShelfSlots(), ElementsAre(kJade, kSilk));
  SetCapacity(4, 0);
  Caravan().SyncShelfCapacity();
  EXPECT_THAT(Caravan().ShelfSlots(), ElementsAre(kJade, kSilk, 0, 0));

  Load({kJade, kSilk, kInk});
  // Clearing a place in the middle moves the later goods up, so the ink goes from place 2 to place
  // 1 and no hole is left.
  EXPECT_TRUE(Caravan().TryClearShelfSlot(1));
  EXPECT_THAT(Caravan().ShelfSlots(), ElementsAre(kJade, kInk, 0, 0));
}

TEST_F(CaravanTest, AGoodsSlotNeedsAPieceInTheBags) {
  AppointLeader();
  Stock(kJade, 1);
  EXPECT_TRUE(ButlerProtocol::TryFillShelfSlot(0, kJade));
  // The only jade already stands in place 0, so a second place cannot claim it. Putting it into
  // place 0 again works, because the piece a place already holds is not counted against that same
  // place.
  EXPECT_FALSE(ButlerProtocol::TryFillShelfSlot(1, kJade));
  EXPECT_TRUE(ButlerProtocol::TryFillShelfSlot(0, kJade));
  // Place 9 lies beyond the four there are, and item 0 is the mark of an empty place, not a good
  // that can be loaded.
  EXPECT_FALSE(ButlerProtocol::TryFillShelfSlot(9, kJade));
  EXPECT_FALSE(ButlerProtocol::TryFillShelfSlot(1, 0));
}

TEST_F(CaravanTest, TheAutomaticFillTakesTheDearestFirst) {
  AppointLeader();
  Stock(kJade, 3);
  Stock(kInk, 1);
  Stock(kSilk, 2);
  EXPECT_EQ(ButlerProtocol::FreeShelfPlaces(), 4);
  EXPECT_EQ(ButlerProtocol::FillShelfRefusal(), std::nullopt);
  EXPECT_EQ(ButlerProtocol::AutoFillShelf(), 4);
  // Silk and ink both cost 200, and silk comes first although the ink was stocked before it. Three
  // places go to the dearer goods, so only one of the three jades at 100 finds room.
  EXPECT_THAT(Caravan().ShelfSlots(), ElementsAre(kSilk, kSilk, kInk, kJade));
  EXPECT_EQ(ButlerProtocol::FillShelfRefusal(), "货架已满");
  EXPECT_EQ(ButlerProtocol::AutoFillShelf(), 0);
  // Exactly one tip: neither the successful fill nor the two refusal queries posted anything, only
  // the fill that found no place.
  EXPECT_THAT(screen.tips, ElementsAre("没有可填充的货物"));
}

TEST_F(CaravanTest, SafetyFallsWithEachPieceAfterTheFirst) {
  // Each piece after the first takes 500 basis points from 10000, the leader's bonus is added, and
  // only the sum is held at zero or above. For 25 pieces that is 10000 - 12000 = -2000, shown as
  // 0; a bonus of 40 makes it -2000 + 4000 = 2000. Clamping before the bonus would wrongly give
  // 4000. No pieces must count as full safety, not as more than 10000.
  const struct {
    int pieces, bonus, safety;
  } cases[] = {{1, 0, 10000}, {2, 0, 9500}, {5, 0, 8000}, {25, 0, 0}, {25, 40, 2000}, {0, 0, 10000}};
  AppointLeader();
  for (const auto& [pieces, bonus, safety] : cases) {
    SetCapacity(4, bonus);
    EXPECT_EQ(AutoTradeComponent::GetSafetyRateBp(pieces), safety) << pieces;
  }
}

TEST_F(CaravanTest, ACaravanTravelsThreeYearsAndIsPaidAtTheClaimDaysPrices) {
  AppointLeader();
  GameTurnManager::Instance().SetTurn(10);
  EXPECT_FALSE(ButlerProtocol::TryDepartAutoTrade());
  EXPECT_EQ(screen.lastTip(), "请先填充货物");
  Stock(kJade, 2);
  Stock(kSilk, 1);
  ButlerProtocol::AutoFillShelf();
  ASSERT_TRUE(ButlerProtocol::TryDepartAutoTrade());
  // Loading the shelf only reserves goods; it is the departure that takes them out of the bags and
  // empties the shelf.
  EXPECT_EQ(ItemManager::Instance().GetCount(kJade), 0);
  EXPECT_THAT(Caravan().ShelfSlots(), ElementsAre(0, 0, 0, 0));
  const msg::AutoTradeTrip& trip = *Office().autoTradeTrip();
  EXPECT_EQ(trip.arrive_year(), 13);
  EXPECT_EQ(trip.depart_cargo_count(), 3);
  EXPECT_EQ(trip.target_area_id(), 1);

  // Starts at -1 so that the check below proves a refused claim writes 0 to the out parameter
  // instead of leaving it alone.
  int income = -1;
  EXPECT_FALSE(ButlerProtocol::TryClaimAutoTradeIncome(income));
  EXPECT_EQ(income, 0);
  // With the full safety of a well-guarded caravan, the road takes nothing.
  SetCapacity(4, 100);
  const auto toldArrived = [] {
    return std::ranges::count(JoyfulNewsManager::Instance().briefEntryList(),
                              static_cast<int>(cfg::JoyfulBriefType::商运抵达), &msg::JoyfulBriefEntry::type);
  };
  // Departure was in year 10, so years 10, 11 and 12 are on the road, and the third EndYear brings
  // year 13, the arrival year.
  for (int year = 0; year < 3; ++year) {
    EXPECT_EQ(PhaseNow(), Phase::InTransit);
    EXPECT_EQ(toldArrived(), 0) << year;
    EndYear();
  }
  EXPECT_EQ(PhaseNow(), Phase::Arrived);
  // The news of the year it arrives says so, or the pay waits behind a red dot alone.
  EXPECT_EQ(toldArrived(), 1);
  EXPECT_TRUE(Office().NeedShowAutoTradeClaimRedDot());
  // The pay is nine tenths of the price: 90 for each of two jades and 180 for the silk, 360 in
  // all.
  EXPECT_EQ(AutoTradeComponent::FormatArrivedText(Office().autoTradeTripOrNull()), "已成功到达，赚取 360 ");

  // Prices rose while it travelled.
  TradeManager::Instance().GetAreaInfo(1)->add_goods_list()->set_item_id(kSilk);
  // A bias of 5000 basis points lifts silk from 200 to 300, of which 270 is paid. The claim
  // therefore gives 180 + 270 = 450, not the 360 announced on arrival, since prices are read when
  // the pay is claimed.
  TradeManager::Instance().GetGoodsState(1, kSilk)->set_season_bias_bp(5000);
  ASSERT_TRUE(ButlerProtocol::TryClaimAutoTradeIncome(income));
  EXPECT_EQ(income, 90 * 2 + 270);
  EXPECT_EQ(ItemManager::Instance().copper(), 450);
  EXPECT_FALSE(Office().autoTradeTrip());
}

// Filling takes the best-selling goods; those an open order still needs are named, so that they can be taken off
// before the caravan carries them away. Goods the bag holds enough of beside the shelf are not.
TEST_F(CaravanTest, FillingSaysWhichLoadedGoodsAnOpenOrderNeeds) {
  SetRows<cfg::TbTbIndustryOrder>({{.Id = 7, .Name = "贡米入京", .Requirements = {{kSilk, 1}, {kJade, 1}}}});
  IndustryOrderManager::Instance().AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(7), 0);
  AppointLeader();
  Stock(kSilk, 1);
  Stock(kJade, 5);
  // The shelf takes the one silk and three of the five jades. Two jades stay beside it, enough for
  // the order's one, so the tip names silk alone.
  EXPECT_EQ(ButlerProtocol::AutoFillShelf(), 4);
  EXPECT_EQ(screen.lastTip(), "订单要用蜀锦（贡米入京），标「订」者可取下");

  screen.tips.clear();
  Caravan().ClearShelf();
  // The shelf is emptied and the order removed, so the same fill with the same goods must now stay
  // silent.
  IndustryOrderManager::Instance().RemoveOrder(IndustryOrderManager::Instance().ActiveOrders()->at(0).instance_id());
  EXPECT_EQ(ButlerProtocol::AutoFillShelf(), 4);
  EXPECT_TRUE(screen.tips.empty());

  // Past two goods the tip counts the rest, which the shelf's marks name: eleven named covered the leader's row.
  Caravan().ClearShelf();
  SetRows<cfg::TbTbIndustryOrder>({{.Id = 8, .Name = "三礼备办", .Requirements = {{kJade, 6}, {kSilk, 2}, {kInk, 2}}}});
  IndustryOrderManager::Instance().AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(8), 0);
  Stock(kInk, 1);
  // Four places hold one silk, one ink and two jades. What remains in the bag covers none of the
  // three requirements, so all three goods are short and the tip has to shorten its list.
  ASSERT_GT(ButlerProtocol::AutoFillShelf(), 0);
  EXPECT_THAT(screen.lastTip(), testing::EndsWith("（三礼备办）等3种，标「订」者可取下"));
  const std::string tip = screen.lastTip();
  int named = 0;
  // Each good named is followed by the order's name in brackets, so counting that text counts the
  // goods named.
  for (std::size_t at = tip.find("（三礼备办）"); at != std::string::npos; at = tip.find("（三礼备办）", at + 1))
    ++named;
  EXPECT_EQ(named, 2) << tip;
}

TEST_F(CaravanTest, AnOverloadedCaravanShedsWhatItCannotCarry) {
  SetCapacity(6, 100);
  AppointLeader();
  Stock(kJade, 6);
  ButlerProtocol::AutoFillShelf();
  ASSERT_TRUE(ButlerProtocol::TryDepartAutoTrade());
  // The capacity falls below the load while the caravan is under way. At the year's end 6 - 4 = 2
  // pieces go, and a single news entry reports them.
  SetCapacity(4, 0);
  EXPECT_TRUE(Office().HasOverloadedAutoTradeInTransit());
  EndYear();
  EXPECT_EQ(AutoTradeComponent::CountCargoPieces(AutoTradeComponent::CargoOf(*Office().autoTradeTrip())), 4);
  EXPECT_FALSE(Office().HasOverloadedAutoTradeInTransit());
  const auto& brief = JoyfulNewsManager::Instance().briefEntryList();
  ASSERT_EQ(brief.size(), 1);
  EXPECT_EQ(brief[0].type(), static_cast<int>(cfg::JoyfulBriefType::商运超载损货));
}

// A damaged slot can load any count: the caravan is still counted right and sheds its load within the year's end.
TEST_F(CaravanTest, ACargoOfAnySizeFromADamagedSlotIsCountedAndShed) {
  AppointLeader();
  msg::GameMainData data;
  msg::AutoTradeTrip& stored = *data.mutable_butler_module()->mutable_auto_trade()->mutable_trip();
  stored.set_target_area_id(1);
  stored.set_arrive_year(CurrentTurn() + 3);
  for (const int id : {kJade, kSilk}) {
    msg::AutoTradeCargoItem& item = *stored.add_cargo();
    item.set_template_id(id);
    item.set_count(std::numeric_limits<int>::max());
  }
  Office().Load(data);
  // Two counts at the largest int would overflow when added, so the total must stop at that limit.
  EXPECT_EQ(AutoTradeComponent::CountCargoPieces(AutoTradeComponent::CargoOf(*Office().autoTradeTrip())),
            std::numeric_limits<int>::max());
  EXPECT_TRUE(Office().HasOverloadedAutoTradeInTransit());

  msg::AutoTradeTrip& trip = *Office().GetAutoTradeTripForProtocol();
  // The load is now 1000002 pieces against a capacity of 4, so one settlement has to shed 999998
  // of them.
  trip.mutable_cargo(0)->set_count(1000000);
  trip.mutable_cargo(1)->set_count(2);
  EndYear();
  EXPECT_EQ(AutoTradeComponent::CountCargoPieces(AutoTradeComponent::CargoOf(*Office().autoTradeTrip())), 4);
  ASSERT_EQ(JoyfulNewsManager::Instance().briefEntryList().size(), 1);

  // Works on a copy, so the stored trip keeps its valid values. Subtracting the current year from
  // the smallest int would overflow, and the text must still show 0 years left.
  msg::AutoTradeTrip early = trip;
  early.set_arrive_year(std::numeric_limits<int>::min());
  EXPECT_THAT(AutoTradeComponent::FormatTransitText(&early), testing::HasSubstr("剩余 0 年"));
  early.set_depart_cargo_count(std::numeric_limits<int>::max());
  // Safety for a trip follows the count it departed with, not what is left: the four remaining
  // pieces alone would give 8500. The huge count must end at 0 and not wrap round.
  EXPECT_EQ(Caravan().GetSafetyRateBp(&early), 0);
}

TEST_F(CaravanTest, LosingTheLastPieceEndsTheTrip) {
  AppointLeader();
  Stock(kJade, 1);
  ButlerProtocol::AutoFillShelf();
  ASSERT_TRUE(ButlerProtocol::TryDepartAutoTrade());
  msg::AutoTradeTrip& trip = *Office().GetAutoTradeTripForProtocol();
  // Asked for three pieces with one aboard, it removes and reports just the one. The trip itself
  // stays, now empty, until the year's end settles it.
  EXPECT_EQ(AutoTradeComponent::RemoveRandomCargoPieces(&trip, 3), 1);
  SetCapacity(0, 0);
  EndYear();
  EXPECT_FALSE(Office().autoTradeTrip());
  EXPECT_EQ(PhaseNow(), Phase::Idle);
  EXPECT_EQ(JoyfulNewsManager::Instance().briefEntryList().size(), 1);
}

// Moving the leader of a caravan on the road to another duty warns of the goods the caravan would then shed.
TEST_F(CaravanTest, MovingTheLeaderOfACaravanOnTheRoadWarnsOfTheLoss) {
  AppointLeader();
  Stock(kJade, 3);
  ButlerProtocol::AutoFillShelf();
  // The text is built anew on each call, so the same lambda gives the answer before and after the
  // departure.
  const auto confirm = [this] { return RoleDutyHelper::BuildAssignSocialTrainConfirmContent(leader); };
  EXPECT_THAT(confirm(), testing::Not(testing::HasSubstr("商队")));
  ASSERT_TRUE(ButlerProtocol::TryDepartAutoTrade());
  EXPECT_THAT(confirm(), testing::EndsWith("后将卸任原内务席位。是否确认调任？#n商队正在往临江集途中，载货3件。" +
                                           leader.fullName() +
                                           "离任后货运量只剩0，年末将损毁货物3件；可先另派商运领队或车夫补上。"));
  // Moving him to the post he already holds costs no capacity, so there is no loss to warn of.
  EXPECT_EQ(ButlerProtocol::CaravanLossOnMove(leader, kLeaderPost), "");
}

// The steward deals the caravan's seats each spring too: when his seating leaves a caravan on the road carrying more
// than it can, his letter says so while there is a year to mend it.
TEST_F(CaravanTest, TheStewardsLetterSaysWhenHisSeatingOverloadsTheCaravanOnTheRoad) {
  constexpr int kServant = DomesticStaffDefines::PostId_家仆, kButler = DomesticStaffDefines::PostId_管家;
  // These rows replace the fixture's, so the leader's post has to be repeated. The weights decide
  // the test: the servant's 50 outranks the caravan's 10.
  SetRows<cfg::TbInternalPost>(
      {{.Id = kLeaderPost,
        .Category = cfg::DomesticStaffCategory::外院,
        .Mode = cfg::DomesticStaffMode::加成,
        .AttrType = cfg::AttrType::御,
        .AuthorityWeight = 10},
       {.Id = kServant, .Category = cfg::DomesticStaffCategory::外院, .Name = "杂役", .AuthorityWeight = 50},
       {.Id = kButler, .Category = cfg::DomesticStaffCategory::管家, .Name = "管家", .AuthorityWeight = 60}});
  SetRows<cfg::TbInternalPostSlot>({{1, kLeaderPost, 0, 1}, {2, kServant, 0, 0}, {3, kButler, 0, 0}});
  SetRows<cfg::TbJoyfulBrief>({{1, cfg::JoyfulBriefType::府务按才任用, 0, "任用：{changes}"}});
  // The clan's head rests at home, so the dealing cannot use him and the caravan's leader is the
  // only one left to seat. A steward must also hold his seat, or the yearly dealing does nothing.
  ASSERT_TRUE(ButlerProtocol::TryAddHomeRest(LeaderOf(clan).id(), false));
  ASSERT_TRUE(DomesticStaffProtocol::Assign(kButler, AddClanMember(clan, {.age = 40}).id()));
  AppointLeader();
  Stock(kJade, 3);
  ButlerProtocol::AutoFillShelf();
  ASSERT_TRUE(ButlerProtocol::TryDepartAutoTrade());

  // The leader is the only hand: the weightier seat takes him and the caravan is left without one.
  ButlerProtocol::TryAnnualButlerDutyAssign();
  ASSERT_EQ(leader.internalPostId(), kServant);
  // Refers to the live list, so after BeginNewYearBrief it shows only what the second dealing
  // added.
  const auto& brief = JoyfulNewsManager::Instance().briefEntryList();
  ASSERT_EQ(brief.size(), 1);
  EXPECT_THAT(JoyfulBriefUtils::FormatEntry(brief.Get(0)),
              testing::StartsWith("任用：商队正往临江集途中，载货3件，货运量由4降为0，年末将损毁3件"));

  // Seated the same again, the letter has nothing new to tell of the caravan.
  JoyfulNewsManager::Instance().BeginNewYearBrief();
  ButlerProtocol::TryAnnualButlerDutyAssign();
  EXPECT_TRUE(brief.empty());
}

TEST_F(CaravanTest, RandomLossesKeepTheKindsInOrder) {
  // A fixed seed makes the random draws below the same on every run.
  GameRng::InitNew(3);
  msg::AutoTradeTrip trip;
  for (const auto& [id, count] : {std::pair{kJade, 3}, std::pair{kSilk, 1}, std::pair{kInk, 2}}) {
    msg::AutoTradeCargoItem& item = *trip.add_cargo();
    item.set_template_id(id);
    item.set_count(count);
  }
  EXPECT_EQ(AutoTradeComponent::RemoveRandomCargoPieces(&trip, 2), 2);
  EXPECT_EQ(AutoTradeComponent::CountCargoPieces(AutoTradeComponent::CargoOf(trip)), 4);
  int last = -1;
  for (const auto& item : trip.cargo()) {
    const int order = item.template_id() == kJade ? 0 : item.template_id() == kSilk ? 1 : 2;
    // The order must rise strictly, which also rules out one kind split over two entries. A kind
    // that lost all its pieces may be missing altogether.
    EXPECT_GT(order, last);
    last = order;
  }
  for (int i = 0; i < 100; ++i) {
    const int lost = AutoTradeComponent::RollHazardDropCount();
    EXPECT_TRUE(lost >= 1 && lost <= 3);
  }
}

TEST_F(CaravanTest, TheSectionKeepsTheTripAndForgetsTheShelf) {
  AppointLeader();
  Stock(kJade, 2);
  ButlerProtocol::AutoFillShelf();
  ASSERT_TRUE(ButlerProtocol::TryDepartAutoTrade());
  Stock(kSilk, 1);
  msg::GameMainData data;
  Office().Save(data);
  // Drops the live trip first, so that the one found after loading can only have come from the
  // saved data.
  Office().SetAutoTradeTripForProtocol(std::nullopt);
  Office().Load(data);
  ASSERT_TRUE(Office().autoTradeTrip());
  EXPECT_EQ(Office().autoTradeTrip()->depart_cargo_count(), 2);
  EXPECT_EQ(Caravan().CountFilledShelf(), 0);
}

TEST_F(CaravanTest, WithoutMarketsThereIsNowhereToGo) {
  SetRows<cfg::TbTradeArea>({});
  AppointLeader();
  Stock(kJade, 1);
  ButlerProtocol::AutoFillShelf();
  EXPECT_EQ(Caravan().CountFilledShelf(), 1) << "worth nothing anywhere, it is still loaded";
  EXPECT_FALSE(ButlerProtocol::TryDepartAutoTrade());
  EXPECT_EQ(screen.lastTip(), "没有可前往的市场");
  // A refused departure must leave the goods in the bag; taking them before a destination is found
  // would lose them.
  EXPECT_EQ(ItemManager::Instance().GetCount(kJade), 1);
}

}  // namespace
}  // namespace qelmara

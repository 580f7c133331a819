/*
 * Takes examinees of the player's clan through the civil examination, from the travel fee to an
 * office at court. KejuProtocol carries out the steps. The fixture is the presenter itself, so
 * what would appear on screen lands in readyShown and resultShown, while the KejuEvent types
 * gather in events. Whether a year holds an exam depends on the turn number, set to 8 before each
 * test. Sponsorships are bought apart from this and give a bonus that the exam adds to an
 * examinee's chance.
 */
#include "messages/court/keju.h"
#include "config/tables/tb_court_main.h"
#include "config/tables/tb_court_rank.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_keju_sponsor.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/preferences.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/court/keju/keju_event.h"
#include "gameplay/court/keju/keju_manager.h"
#include "gameplay/court/keju/keju_presenter.h"
#include "gameplay/court/keju/keju_protocol.h"
#include "gameplay/court/keju/keju_sponsorship.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "messages/save/main.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

class KejuTest : public EstateFixture, public IKejuPresenter {
 protected:
  KejuTest() {
    SetRows<cfg::TbCourtRank>({{9, 9, 1, 10, 4}});
    // The quota is read for the player's own level, so the row takes its id from there. With a
    // limit of 3, a fourth examinee is one too many.
    SetRows<cfg::TbFamilyLevel>({{.Id = player.level(), .Name = "布衣", .KejuLimit = 3}});
    FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::KejuCourt);
    keju.SetPresenter(this);
    GameTurnManager::Instance().SetTurn(8);
  }
  // The manager is reached through Instance() and is not owned by the fixture, so the pointer to
  // this presenter is taken back before the fixture is gone.
  ~KejuTest() override { keju.SetPresenter(nullptr); }

  void ShowReady(const std::vector<RoleId>& roleIds, bool) override { readyShown = roleIds; }
  void ShowResult(bool, const std::vector<KejuResultEntry>& results) override { resultShown = results; }

  RoleBasic& Scholar(int calligraphy, int rites) {
    RoleBasic& member = AddClanMember(player, {.age = 18});
    // ModifyAttr adds to what the member already has. Taking off the current value first makes the
    // result the number asked for.
    member.ModifyAttr(cfg::AttrType::书, calligraphy - member.GetCalligraphy());
    member.ModifyAttr(cfg::AttrType::礼, rites - member.GetRites());
    return member;
  }

  // The last year that held the civil examination, as the slot keeps it.
  int SavedCivilExamYear() {
    // Goes through Save and so reads what a slot would hold. A year of 0 means that no exam has
    // been recorded.
    msg::GameMainData saved;
    keju.Save(saved);
    return saved.keju_module().keju_info().civil_exam_start_year();
  }

  KejuManager& keju = KejuManager::Instance();
  // Optional, so that a screen that was not shown differs from one shown with an empty list.
  std::optional<std::vector<RoleId>> readyShown;
  std::optional<std::vector<KejuResultEntry>> resultShown;
  std::vector<KejuEvent::EventType> events;
  // Declared after events, which its callback fills, so the vector exists before the subscription
  // and is destroyed after it.
  Subscription onKeju = Subscribe<KejuEvent>([this](const KejuEvent& e) { events.push_back(e.eventType); });
};

TEST_F(KejuTest, EveryFourthYearFromTheFourthHoldsAnExam) {
  // Turn 0 divides by four and still holds no exam; the even turns 6 and 10 hold none either.
  for (const auto& [turn, open] :
       {std::pair{0, false}, {1, false}, {3, false}, {4, true}, {6, false}, {8, true}, {10, false}, {12, true}}) {
    GameTurnManager::Instance().SetTurn(turn);
    EXPECT_EQ(keju.ShouldShowCivilExamButton(), open) << turn;
  }
  EXPECT_FALSE(keju.IsMilitaryExamEnabled());
  // Loading an empty save locks the court feature again. The turn is still 12, which was open in
  // the loop, so only the lock can close the button.
  FeatureUnlockManager::Instance().Load(*std::make_unique<msg::GameMainData>());
  EXPECT_FALSE(keju.ShouldShowCivilExamButton());
}

TEST_F(KejuTest, TheBaseChanceWeighsCalligraphyFourTimesOverRites) {
  // Calligraphy counts 1.6 and rites 0.4, and only the sum is cut to a whole number: 37 and 52
  // give 59.2 + 20.8 = 80, where cutting each part first would give 79. For 62 and 1 the sum 99.6
  // becomes 99. Nothing caps it at 100, as 90 and 90 give 180.
  for (const auto& [calligraphy, rites, percent] :
       {std::tuple{37, 52, 80}, {62, 1, 99}, {50, 50, 100}, {60, 10, 100}, {0, 0, 0}, {90, 90, 180}}) {
    EXPECT_EQ(KejuManager::GetBaseListingProbability(true, Scholar(calligraphy, rites).id()), percent);
  }
  EXPECT_EQ(KejuManager::GetBaseListingProbability(true, 987654), 0);
}

TEST_F(KejuTest, TheTravelFeeIsPaidForTheLivingAndOpensTheReadiness) {
  const RoleBasic& a = Scholar(10, 10);
  const RoleBasic& b = Scholar(10, 10);
  RoleBasic& gone = Scholar(10, 10);
  gone.MainInfo().mutable_identity()->set_is_dead(true);
  const RoleBasic& c = Scholar(10, 10);
  // The fee is 1000 a head and the dead pay nothing, so the three living need 3000. At one copper
  // less, nothing is charged, shown or announced.
  items.AddItem(1, 2999);
  KejuProtocol::OpenKejuReadyAfterPayTravelFee({a.id(), gone.id(), b.id(), c.id()}, true);
  EXPECT_FALSE(readyShown.has_value());
  EXPECT_EQ(items.GetCount(1), 2999);
  EXPECT_TRUE(events.empty());

  items.AddItem(1, 1);
  KejuProtocol::OpenKejuReadyAfterPayTravelFee({a.id(), gone.id(), b.id(), c.id()}, true);
  EXPECT_EQ(items.GetCount(1), 0);
  EXPECT_EQ(readyShown, (std::vector<RoleId>{a.id(), b.id(), c.id()}));
  EXPECT_EQ(events, std::vector{KejuEvent::EventType::PayTravelFee});

  // The military exam is refused without a word; nobody left, or more than the level's quota, with one.
  readyShown.reset();
  // Enough for four, so none of the refusals below can come from a lack of copper.
  items.AddItem(1, 4000);
  EXPECT_FALSE(KejuProtocol::OpenKejuReadyAfterPayTravelFee({a.id()}, false));
  EXPECT_FALSE(KejuProtocol::OpenKejuReadyAfterPayTravelFee({gone.id()}, true));
  EXPECT_EQ(screen.lastTip(), "所选子弟均已离世，无法参加考试");
  const RoleBasic& d = Scholar(10, 10);
  EXPECT_FALSE(KejuProtocol::OpenKejuReadyAfterPayTravelFee({a.id(), b.id(), c.id(), d.id()}, true));
  EXPECT_EQ(screen.lastTip(), "派遣名额已满");
  EXPECT_FALSE(readyShown.has_value());
  EXPECT_EQ(items.GetCount(1), 4000);
}

TEST_F(KejuTest, CertainAndHopelessExamineesMeetTheirFateAndThePassedTakeOffice) {
  // Calligraphy 98 alone gives 156 percent, which always passes. The other two have 0, and the
  // sponsored one is lifted to exactly 100 by the bonus, so no outcome here depends on luck.
  const RoleBasic& certain = Scholar(98, 0);
  const RoleBasic& hopeless = Scholar(0, 0);
  const RoleBasic& sponsored = Scholar(0, 0);
  OrderedMap<RoleId, int> bonus;
  bonus[certain.id()] = 10;
  bonus[sponsored.id()] = 100;
  KejuProtocol::ExecuteExam({hopeless.id(), certain.id(), sponsored.id()}, true, &bonus);

  ASSERT_TRUE(resultShown.has_value());
  ASSERT_EQ(resultShown->size(), 3u);
  // Results follow the order in which the ids were passed, not who succeeded.
  EXPECT_EQ((*resultShown)[0].roleId, hopeless.id());
  EXPECT_FALSE((*resultShown)[0].isSuccess);
  EXPECT_TRUE((*resultShown)[1].isSuccess);
  EXPECT_TRUE((*resultShown)[2].isSuccess);
  CourtManager& court = CourtManager::Instance();
  EXPECT_FALSE(court.IsOfficial(hopeless.id()));
  ASSERT_TRUE(court.IsOfficial(certain.id()));
  EXPECT_EQ(court.GetOfficialInfo(certain.id())->rank(), 9);
  EXPECT_EQ(court.GetOfficialInfo(certain.id())->type(), msg::OfficialType::civil);
  EXPECT_EQ(events, std::vector{KejuEvent::EventType::ExamSettled});
  // Held this year: the button goes.
  EXPECT_FALSE(keju.ShouldShowCivilExamButton());

  // Someone who passes again keeps the office he has.
  court.GetOfficialInfo(certain.id())->set_merit(1);
  // The merit of 1 marks the existing record: appointing him anew would lose it.
  KejuProtocol::ExecuteExam({certain.id()}, true, &bonus);
  EXPECT_TRUE((*resultShown)[0].isSuccess);
  EXPECT_EQ(court.GetOfficialInfo(certain.id())->merit(), 1);
}

TEST_F(KejuTest, AnExamOutsideItsYearRecordsNothing) {
  GameTurnManager::Instance().SetTurn(9);
  KejuProtocol::ExecuteExam({Scholar(98, 98).id()}, true);
  // Turn 9 is no exam year. The results are still shown, but the recorded year stays 0.
  EXPECT_TRUE(resultShown.has_value());
  EXPECT_EQ(SavedCivilExamYear(), 0);
}

TEST_F(KejuTest, TheSeenMarkAndTheHeldYearLastAsTheyShould) {
  EXPECT_TRUE(keju.NeedShowCivilExamFirstShowRedDot());
  keju.MarkExamFirstShowRedDotSeen(true);
  keju.MarkExamFirstShowRedDotSeen(true);
  // The key ends in the exam year, so a mark made in year 8 says nothing about year 12 and the dot
  // lights again there.
  EXPECT_EQ(Preferences::Instance().GetInt("Keju_CivilExamRedDotSeen_8"), 1);
  EXPECT_FALSE(keju.NeedShowCivilExamFirstShowRedDot());
  GameTurnManager::Instance().SetTurn(12);
  EXPECT_TRUE(keju.NeedShowCivilExamFirstShowRedDot());

  // The year ends, held or not; the start years survive a save.
  keju.GameTurnEnd();
  EXPECT_EQ(SavedCivilExamYear(), 12);
  auto data = std::make_unique<msg::GameMainData>();
  keju.Save(*data);
  // Another exam year is ended between saving and loading, so that the 12 read at the end comes
  // from the saved data.
  GameTurnManager::Instance().SetTurn(4);
  keju.GameTurnEnd();
  keju.Load(*data);
  EXPECT_EQ(SavedCivilExamYear(), 12);
}

TEST_F(KejuTest, SponsorshipsAreBoughtInTheOrderOfTheirPlansUntilNoneIsLeft) {
  const RoleBasic& a = Scholar(10, 10);
  const RoleBasic& b = Scholar(10, 10);
  ItemManager& items = ItemManager::Instance();
  // Adds the difference, which leaves exactly 250 copper whatever the estate began with: 50 for
  // the first plan and 200 for the second.
  items.AddItem(GlobalDefines::item_铜币_ID, 250 - items.GetCount(GlobalDefines::item_铜币_ID));

  EXPECT_FALSE(KejuSponsorship::Offered().Sponsor(a.id()));
  EXPECT_TRUE(screen.tips.empty()) << "no plans: refused without a word";
  // The rows stand in reverse, yet plan 1 is offered first, so the order comes from the plans and
  // not from the table. Offered() is called again because the earlier one was made while there
  // were no plans.
  SetRows<cfg::TbKejuSponsor>({{2, 20, {GlobalDefines::item_铜币_ID, 200}}, {1, 5, {GlobalDefines::item_铜币_ID, 50}}});
  KejuSponsorship sponsorship = KejuSponsorship::Offered();
  ASSERT_EQ(sponsorship.NextPlan(a.id())->Id, 1);
  ASSERT_TRUE(sponsorship.Sponsor(a.id()));
  EXPECT_EQ(items.GetCount(GlobalDefines::item_铜币_ID), 200);
  EXPECT_EQ(sponsorship.NextPlan(b.id())->Id, 1) << "each examinee starts from the first plan";
  ASSERT_TRUE(sponsorship.Sponsor(a.id()));
  EXPECT_EQ(items.GetCount(GlobalDefines::item_铜币_ID), 0);
  // Bonuses of one examinee add up: 5 from the first plan and 20 from the second.
  EXPECT_EQ(sponsorship.Bonus(a.id()), 25);
  EXPECT_EQ(sponsorship.NextPlan(a.id()), nullptr);
  EXPECT_FALSE(sponsorship.Sponsor(a.id()));
  EXPECT_EQ(screen.lastTip(), KejuSponsorship::UsedUpTip);

  // No copper is left for the 50 of plan 1. A failed purchase changes nothing: the bonus stays 0,
  // the next plan stays 1, and no entry for b joins the map.
  EXPECT_FALSE(sponsorship.Sponsor(b.id())) << "short of copper";
  EXPECT_EQ(sponsorship.Bonus(b.id()), 0);
  EXPECT_EQ(sponsorship.NextPlan(b.id())->Id, 1);
  EXPECT_EQ(sponsorship.bonusByRole().size(), 1u);
}
}  // namespace
}  // namespace qelmara

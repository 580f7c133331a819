/*
 * Takes marriage from matchmaking to the wedding table, with the player's clan and a rival clan as
 * the two houses. MarryManager holds the state that most tests share: the year's count of
 * matchmakings, the candidates on offer, the pending form and the deposit of an accepted proposal.
 * BetrothalOffer weighs gifts, copper, yuanbao and divination and then commits all or nothing,
 * while MarriagePickRules turns away unfit pairs before points are charged. The remaining tests
 * cover childhood promises, the yearly pass for other clans, and whether the chances shown are the
 * chances rolled.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "config/enums/item_type.h"
#include "config/tables/tb_betrothal_gift.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_match_marry_describe.h"
#include "config/tables/tb_matchmaker_main.h"
#include "config/tables/tb_matchmaking_template.h"
#include "config/tables/tb_role_interaction.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/npc_clans/family_npc_interact.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/marriage/marry_utils.h"
#include "gameplay/marriage/matchmaking/matchmaking_roads.h"
#include "gameplay/marriage/proposal/betrothal_offer.h"
#include "gameplay/marriage/proposal/marriage_pick_rules.h"
#include "gameplay/marriage/yearly/childhood_betrothal_fulfillment_pass.h"
#include "gameplay/marriage/yearly/npc_annual_marriage_pass.h"
#include "gameplay/roles/flags/role_flag_values.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/item.h"
#include "messages/save/main.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"
#include "two_clans_test.h"

namespace qelmara {
namespace {

using namespace GlobalDefines;

class MarriageRulesTest : public TwoClansTest {
 protected:
  MarriageRulesTest() : TwoClansTest(9, 12) {}

  void SetUp() override {
    TwoClansTest::SetUp();
    // Set after the base has built its clans, so every test begins with 5 points; the story test
    // below counts on that number.
    SetActionPoints(5);
  }

  RoleManager& roles = RoleManager::Instance();
  ItemManager& items = ItemManager::Instance();
  MarryManager& marriage = MarryManager::Instance();
};

TEST_F(MarriageRulesTest, LoadingAnotherSlotForgetsTheBusinessUnderWayButKeepsTheYearsCount) {
  marriage.AddMatchmakingTimes();
  marriage.AddMatchmakingTimes();
  // A pending form, a deposit and a list of candidates are all left open, so that the load has
  // something of each to forget.
  marriage.SetPendingMarriage(MarriageForm::Uxorilocal, true);
  marriage.SetProposeMarriageDeposit({.myRoleId = me->id(), .targetRoleId = 99, .copperBetrothal = 500});
  marriage.ResetMatchMarryContext(me->id(), true);
  msg::GameMainData data;
  marriage.Save(data);

  marriage.Load(data);
  EXPECT_EQ(marriage.GetMatchmakingTimesCurTurn(), 2);
  EXPECT_EQ(marriage.pendingMarriageForm(), MarriageForm::None);
  EXPECT_FALSE(marriage.proposeMarriageDeposit());
  EXPECT_EQ(marriage.matchMarryContext().matchRoleId(), 0);
  // A refund after the load has nothing to give back.
  EXPECT_FALSE(MarryProtocol::RefundProposeMarriageDeposit(0, 0));

  GameTurnManager::Instance().SetTurn(13);
  // The count belongs to its turn. In a new year it reads 0 with nothing having reset it, and the
  // next matchmaking starts again from 1.
  EXPECT_EQ(marriage.GetMatchmakingTimesCurTurn(), 0);
  marriage.AddMatchmakingTimes();
  EXPECT_EQ(marriage.GetMatchmakingTimesCurTurn(), 1);
}

TEST_F(MarriageRulesTest, BuyingBackTheYearsMatchmakingsChargesItsPriceOrChangesNothing) {
  marriage.AddMatchmakingTimes();
  ItemManager& items = ItemManager::Instance();
  const cfg::ItemPrice price = GlobalDefines::重置说媒次数;
  // The purse is emptied of the very item the reset costs, and later given exactly the price, so a
  // count of 0 at the end shows that the full price was taken once.
  items.TryRemoveItem(price.ItemId, items.GetCount(price.ItemId));
  EXPECT_FALSE(MarryProtocol::ResetMatchmaking());
  EXPECT_EQ(marriage.GetMatchmakingTimesCurTurn(), 1);
  items.AddItem(price.ItemId, price.Count);
  EXPECT_TRUE(MarryProtocol::ResetMatchmaking());
  EXPECT_EQ(marriage.GetMatchmakingTimesCurTurn(), 0);
  EXPECT_EQ(items.GetCount(price.ItemId), 0);
}

// The dot lights the head at any age and every other unwed member past twenty, old widows too.
TEST_F(MarriageRulesTest, TheMatchmakingDotLightsTheHeadAndTheUnwedPastTwenty) {
  struct Case {
    int age;
    bool leader, dot;
  };
  // The ages lie around the limits: 18 is too young for a plain member and 21 is not, while the
  // head lights the dot even at 17.
  for (const Case& c : {Case{18, false, false}, Case{21, false, true}, Case{44, false, true}, Case{45, false, true},
                        Case{84, false, true}, Case{17, true, true}, Case{44, true, true}, Case{68, true, true}}) {
    // Each plain member is a new person, so no case inherits anything from the one before; the
    // head is one person whose age is changed.
    RoleBasic& member =
        c.leader
            ? *me
            : AddPerson(
                  {.male = false, .age = c.age, .family = clan->familyId(), .genealogy = clan->officialGenealogyId()});
    member.SetAge(c.age);
    EXPECT_EQ(marriage.IsMatchmakingRedDotRole(member.id()), c.dot) << c.age << (c.leader ? " head" : "");
  }
}

TEST_F(MarriageRulesTest, AMatchmakingForNobodyCountsNothingAndNoRecipeGivesNoCandidate) {
  EXPECT_FALSE(MarryProtocol::StartMatchmaking(987654, 0));
  EXPECT_EQ(marriage.GetMatchmakingTimesCurTurn(), 0);

  ASSERT_TRUE(MarryProtocol::StartMatchmaking(me->id(), 0));
  // Without a single recipe the list must come out empty rather than fail.
  SetRows<cfg::TbMatchmakingTemplate>({});
  marriage.matchMarryContext().ResetMatchInfoList(false, false, "", /*isNotCounted=*/true);
  EXPECT_TRUE(marriage.matchMarryContext().matchInfoList().empty());
}

TEST_F(MarriageRulesTest, TheThirtiethCountedCandidateIsTheGuaranteedOne) {
  // Row 1 is the only one with a weight, so ordinary draws fall on it, and row 4 with weight 0
  // stays out of them.
  SetRows<cfg::TbMatchmakingTemplate>({{.Id = 1, .Weight = 1, .MinSuccessRate = 50, .MaxSuccessRate = 50},
                                       {.Id = 4, .InheritTraitLevel = 3, .Weight = 0}});
  ASSERT_TRUE(MarryProtocol::StartMatchmaking(me->id(), 0));
  MatchMarryContext& context = marriage.matchMarryContext();
  // Candidates are counted by whole lists of three: nine lists make 27, which leaves one list to
  // go. The tenth holds the thirtieth candidate, brings the tip, and sets the remaining lists back
  // to 10.
  for (int list = 0; list < 9; ++list) context.ResetMatchInfoList(false, false, "", false);
  EXPECT_EQ(marriage.matchMarryComponent().GetRemainingCountToGuarantee(), 1);
  EXPECT_TRUE(notices.tips.empty());

  context.ResetMatchInfoList(false, false, "", false);
  ASSERT_EQ(context.matchInfoList().size(), 3U);
  EXPECT_EQ(notices.lastTip(), "惊现上佳良缘，品质卓绝");
  EXPECT_EQ(marriage.matchMarryComponent().GetRemainingCountToGuarantee(), 10) << "the count starts afresh";
}

TEST_F(MarriageRulesTest, NoTwoCandidatesOfABatchOrOfTheListsJustBeforeAreDescribedAlikeWhileWordsLast) {
  // Three descriptions suit the women asked for and each list has three candidates, so every list
  // must use all three. The fourth is for men and must not turn up.
  SetRows<cfg::TbMatchMarryDescribe>({{.Id = 1, .IsMale = false, .IsNobility = false, .Desc = "甲"},
                                      {.Id = 2, .IsMale = false, .IsNobility = false, .Desc = "乙"},
                                      {.Id = 3, .IsMale = false, .IsNobility = false, .Desc = "丙"},
                                      {.Id = 4, .IsMale = true, .IsNobility = false, .Desc = "丁"}});
  ASSERT_TRUE(MarryProtocol::StartMatchmaking(me->id(), 0));
  MatchMarryContext& context = marriage.matchMarryContext();
  for (int batch = 0; batch < 20; ++batch) {
    context.ResetMatchInfoList(false, false, "", /*isNotCounted=*/true);
    std::set<std::string> told;
    for (const auto& match : context.matchInfoList()) told.insert(match->desc);
    EXPECT_EQ(told, (std::set<std::string>{"甲", "乙", "丙"}));
  }

  // With words enough, a list after 换一批 says none of the list before.
  SetRows<cfg::TbMatchMarryDescribe>({{.Id = 1, .IsMale = false, .IsNobility = false, .Desc = "甲"},
                                      {.Id = 2, .IsMale = false, .IsNobility = false, .Desc = "乙"},
                                      {.Id = 3, .IsMale = false, .IsNobility = false, .Desc = "丙"},
                                      {.Id = 4, .IsMale = false, .IsNobility = false, .Desc = "丁"},
                                      {.Id = 5, .IsMale = false, .IsNobility = false, .Desc = "戊"},
                                      {.Id = 6, .IsMale = false, .IsNobility = false, .Desc = "己"}});
  std::set<std::string> before;
  // Six words and three to a list: each list has to be exactly the three words that the one before
  // did not use.
  for (int batch = 0; batch < 20; ++batch) {
    context.ResetMatchInfoList(false, false, "", /*isNotCounted=*/true);
    std::set<std::string> told;
    for (const auto& match : context.matchInfoList()) told.insert(match->desc);
    EXPECT_EQ(told.size(), 3U);
    for (const std::string& word : told) EXPECT_FALSE(before.contains(word)) << word << " in the list before";
    before = told;
  }

  // With words enough, a year's lists for several members one after another say nothing twice.
  std::vector<cfg::MatchMarryDescribe> many;
  // Eight lists of three need 24 descriptions, so 40 are enough for no repeat at all.
  for (int id = 1; id <= 40; ++id) {
    many.push_back({.Id = id, .IsMale = false, .IsNobility = false, .Desc = "言" + std::to_string(id)});
  }
  SetRows<cfg::TbMatchMarryDescribe>(many);
  std::set<std::string> thisYear;
  for (int batch = 0; batch < 8; ++batch) {
    context.ResetMatchInfoList(false, false, "", /*isNotCounted=*/true);
    for (const auto& match : context.matchInfoList()) {
      EXPECT_TRUE(thisYear.insert(match->desc).second) << match->desc << " said again in list " << batch;
    }
  }

  // With fewer words than candidates, a word is said again rather than none.
  SetRows<cfg::TbMatchMarryDescribe>({{.Id = 1, .IsMale = false, .IsNobility = false, .Desc = "甲"}});
  // One word for three candidates: the rule against repeats gives way, and nobody is left without
  // a description.
  context.ResetMatchInfoList(false, false, "", /*isNotCounted=*/true);
  for (const auto& match : context.matchInfoList()) EXPECT_EQ(match->desc, "甲");
}

// A fisherman's daughter is no lady in a phoenix crown, nor a shop's heir a gentleman in a gold one.
TEST_F(MarriageRulesTest, ACommonersPortraitWearsNoCrownOfRank) {
  // These two are values of the avatar's hair index. They must be kept in step with the hair
  // styles, or the test would watch for the wrong ones.
  constexpr int kLadysPhoenixCrown = 13;
  constexpr int kGentlemansGoldCrown = 9;
  ASSERT_TRUE(MarryProtocol::StartMatchmaking(me->id(), 0));
  MatchMarryContext& context = marriage.matchMarryContext();
  for (const bool isMale : {false, true}) {
    std::set<int> worn;
    // Sixty lists make 180 portraits for each sex, enough for a crown to show up if it could be
    // drawn and for at least fifteen other styles to appear.
    for (int batch = 0; batch < 60; ++batch) {
      context.ResetMatchInfoList(isMale, false, "", /*isNotCounted=*/true);
      for (const auto& match : context.matchInfoList()) worn.insert(match->roleInfo.avatar().hair_index());
    }
    EXPECT_FALSE(worn.contains(isMale ? kGentlemansGoldCrown : kLadysPhoenixCrown)) << isMale;
    EXPECT_GE(worn.size(), 15u) << "the other styles are all still worn";
  }
}

TEST_F(MarriageRulesTest, ABrokenPromiseIsClearedWithoutUndoingAThirdPersonsOwn) {
  RoleBasic& jilted = AddClanMember(*rival, {.age = 10, .isMale = false});
  RoleBasic& boy = AddClanMember(*rival, {.age = 10});
  RoleBasic& girl = AddClanMember(*clan, {.age = 9, .isMale = false});
  ASSERT_TRUE(RoleProtocol::BindChildhoodBetrothal(boy.id(), girl.id()));
  // An old promise that the boy no longer keeps.
  RoleProtocol::ApplyRoleFlag(jilted.id(), 角色Flag_娃娃亲, [&](msg::RoleFlagEntry& flag) {
    RoleFlagValueExtensions::Set(flag, RoleFlagKeys::PartnerRoleId, boy.id());
  });

  ChildhoodBetrothalFulfillmentPass::Run();
  EXPECT_FALSE(RoleProtocol::HasChildhoodBetrothal(jilted.id()));
  EXPECT_EQ(RoleProtocol::GetChildhoodBetrothalPartnerId(boy.id()), girl.id());
  EXPECT_EQ(RoleProtocol::GetChildhoodBetrothalPartnerId(girl.id()), boy.id());
}

TEST_F(MarriageRulesTest, ProposalPointsFollowTheLevelsAndTheDifficultyIsColoured) {
  struct Case {
    int mine, theirs, bonus;
  };
  // A gap of one level counts for nothing in either direction, while a gap of two gives or takes
  // 300.
  for (const Case& test : {Case{5, 3, 300}, Case{5, 7, -300}, Case{5, 4, 0}, Case{5, 6, 0}}) {
    EXPECT_EQ(MarryUtils::CalcFamilyLevelDiffBonus(test.mine, test.theirs), test.bonus) << test.theirs;
  }
  // Each level above the first adds 300: level 5 gives 4 times 300, or 1200. Level 0 is not given
  // a negative value.
  for (const auto& [level, obstruction] : {std::pair{0, 0}, {1, 0}, {2, 300}, {5, 1200}}) {
    EXPECT_EQ(MarryUtils::CalcFamilyLevelObstruction(level), obstruction) << level;
  }
  EXPECT_EQ(MarryUtils::FormatMatchmakingDifficultyText(0), "说媒难度：0");
  // A value below zero is wrapped in a colour tag; plain zero is not.
  EXPECT_EQ(MarryUtils::FormatMatchmakingDifficultyText(-150), "说媒难度：<color=#3EAA5C>-150</color>");
}

TEST_F(MarriageRulesTest, AGiftIsCountedChargedAndDepositedAsOneUnitAndNothingIsTakenUnlessAllIsThere) {
  // A treasure that stacks, so that a whole stack and one unit differ.
  AddRows<cfg::TbItem>({{.Id = 49001, .Name = "合卺杯", .Type = cfg::ItemType::珍品, .MaxLimit = 5}});
  SetRows<cfg::TbBetrothalGift>({{.Id = 49001, .AddSuccessPoints = 40}});
  OpenGoodsBags({cfg::ItemType::珍品});
  items.AddItem(49001, 3);
  items.AddItem(item_铜币_ID, 1000);
  RoleBasic& bride = AddClanMember(*rival, {.age = 18, .isMale = false});

  BetrothalOffer offer(BetrothalOffer::Kind::Proposal, me->id(), bride.id());
  // The unit id names the whole stack of three, yet the gift counts once: 40 points and not 120.
  offer.SetGifts({items.GetGoodsByType(cfg::ItemType::珍品).front().unitId});
  EXPECT_EQ(offer.CalcNazhengBonus(), 40);

  offer.SetCopper(800);
  offer.SetYuanbao(3);  // Not held.
  // Copper gives a point for each 50 and yuanbao ten points each: 40, 16 and 30 make 86. The
  // points are reckoned before anyone asks whether the yuanbao is really held.
  EXPECT_EQ(offer.CalcNazhengBonus(), 40 + 800 / 50 + 3 * 10);
  // The divination is set so that the missing yuanbao is the only thing left to refuse the offer.
  offer.SetDivinationResult(1);
  EXPECT_EQ(offer.Commit(), BetrothalOffer::Outcome::Refused);
  EXPECT_EQ(items.GetCount(item_铜币_ID), 1000);
  // Copper and cup were both there, but nothing may be taken once one part of the offer is
  // missing.
  EXPECT_EQ(items.GetCount(49001), 3);

  offer.SetYuanbao(0);
  // Wed to another while an offer was being put together, a bride is beyond it.
  RoleBasic& taken = AddClanMember(*rival, {.age = 18, .isMale = false});
  Wed(AddClanMember(*rival, {.age = 20}), taken);
  BetrothalOffer late(BetrothalOffer::Kind::Proposal, me->id(), taken.id());
  late.SetCopper(800);
  late.SetDivinationResult(1);
  EXPECT_EQ(late.Commit(), BetrothalOffer::Outcome::Refused);
  EXPECT_EQ(items.GetCount(item_铜币_ID), 1000);
  // A proposal waits for its divination, whoever makes it.
  BetrothalOffer hasty(BetrothalOffer::Kind::Proposal, me->id(), bride.id());
  EXPECT_EQ(hasty.ProposeRefusal(), "请先完成纳吉占卜后再求亲");
  EXPECT_EQ(hasty.Commit(), BetrothalOffer::Outcome::Refused);
  EXPECT_EQ(items.GetCount(item_铜币_ID), 1000);

  // Accepted, the offer takes one unit of the gift and leaves that unit in the deposit.
  items.AddItem(item_元宝_ID, 10);
  // With the 1000 still held this makes exactly the 10000 offered below. That is worth 200 points,
  // beside 100 for the yuanbao and 40 for the cup; the rival's goodwill helps with the rest.
  items.AddItem(item_铜币_ID, 9000);
  offer.SetYuanbao(10);
  offer.SetCopper(10000);
  rival->Npc()->SetGrace(100);
  // Full points make acceptance certain, so the outcome below does not hang on a roll. Should the
  // point rules change, this line fails first and shows why.
  ASSERT_EQ(offer.CalcShownSuccessPoints(), BetrothalOffer::MaxSuccessPoints);
  ASSERT_EQ(offer.Commit(), BetrothalOffer::Outcome::Accepted);
  EXPECT_EQ(items.GetCount(49001), 2);
  const std::optional<ProposeMarriageDeposit>& deposit = MarryManager::Instance().proposeMarriageDeposit();
  ASSERT_TRUE(deposit);
  ASSERT_EQ(deposit->gifts.size(), 1U);
  // The deposit must record what was really taken. A count of 3 would hand back more cups on a
  // refund than the offer cost.
  EXPECT_EQ(deposit->gifts[0].Count, 1);
}

// Successes of many rolls beside the chances shown before each.
class OddsTally {
 public:
  // Each roll may have its own chance p, so the sums of p and of p(1-p) give the expected
  // successes and their variance. For 100 rolls at 0.5 that is 50 and 25, which allows a stray of
  // 4 times 5 plus 0.5. Rolls shown as certain add no variance, so a single failure among them
  // already breaks the match.
  void Add(double shownChance, bool succeeded) {
    ++rolls_;
    expected_ += shownChance;
    variance_ += shownChance * (1 - shownChance);
    if (succeeded) ++successes_;
  }
  // Four standard deviations: a fair roll strays further about once in 15,000 runs.
  bool MatchesShown() const { return std::abs(successes_ - expected_) <= 4 * std::sqrt(variance_) + 0.5; }
  std::string Describe() const {
    return fmt::format("{} of {} succeeded, the shown chances promise {:.1f}", successes_, rolls_, expected_);
  }

 private:
  int rolls_ = 0;
  int successes_ = 0;
  double expected_ = 0;
  double variance_ = 0;
};

// A chance shown that is not the chance rolled would mislead every choice made on it: a matchmade candidate's rate
// with the matchmaker's, and a proposal's points out of 600, over many worlds.
TEST_F(MarriageRulesTest, MatchmakingsAndProposalsSucceedAsOftenAsTheirScreensSay) {
  ASSERT_TRUE(MarryProtocol::StartMatchmaking(me->id(), 0));
  MatchMarryContext& context = marriage.matchMarryContext();
  for (const cfg::MatchmakerMain& matchmaker : Table<cfg::TbMatchmakerMain>().DataList()) {
    OddsTally courtships;
    for (int seed = 1; seed <= 1500; ++seed) {
      // Each seed is a world of its own, which makes the tries independent and a failing run
      // repeatable.
      GameRng::Bind(seed, 0);
      context.ResetMatchInfoList(context.isMale(), false, "", /*isNotCounted=*/true);
      ASSERT_EQ(context.matchInfoList().size(), 3U);
      // The index takes the three places of the list in turn; the size check above keeps it in
      // range.
      const MarryMatchInfoPtr candidate = context.matchInfoList()[seed % 3];
      // The candidate's card and the matchmaker's add up; past a hundred is certain.
      const int shown = std::min(candidate->successRate + matchmaker.AddSuccessRate, 100);
      courtships.Add(shown / 100.0, MatchmakerCourtship::ReadyMatch(matchmaker, candidate));
    }
    EXPECT_TRUE(courtships.MatchesShown()) << matchmaker.Name << ": " << courtships.Describe();
  }

  // Each refusal cools the bride's favour, so the points are read afresh before every proposal.
  RoleBasic& bride = AddClanMember(*rival, {.age = 18, .isMale = false});
  for (const int copper : {0, 4000, 10000}) {
    OddsTally proposals;
    for (int seed = 1; seed <= 1500; ++seed) {
      GameRng::Bind(seed, 0);
      // The copper is added before each proposal, because an offer the purse cannot cover is
      // Refused, which is no roll at all and would end the test.
      items.AddItem(item_铜币_ID, copper);
      BetrothalOffer offer(BetrothalOffer::Kind::Proposal, me->id(), bride.id());
      offer.SetCopper(copper);
      offer.SetDivinationResult(1);
      // Must be read before Commit, which changes the favour that the points are built from.
      const int shown = offer.CalcShownSuccessPoints();
      const BetrothalOffer::Outcome outcome = offer.Commit();
      ASSERT_NE(outcome, BetrothalOffer::Outcome::Refused) << seed;
      proposals.Add(static_cast<double>(shown) / BetrothalOffer::MaxSuccessPoints,
                    outcome == BetrothalOffer::Outcome::Accepted);
    }
    EXPECT_TRUE(proposals.MatchesShown()) << copper << ": " << proposals.Describe();
  }
}

// The line under the bar says what the points give: the roll of 1 to 600 must not pass them.
TEST(BetrothalOfferTest, TheChanceLineReadsThePointsAsTheRollDoes) {
  // The share of 600 is rounded down: 258 is 43%, and 599 is 99% although 99.8 is nearer to 100.
  // One point is below 1% and is told as such, while 0 and 600 have their own lines, because there
  // the outcome is settled.
  const std::pair<int, const char*> cases[] = {
      {258, "约有43%把握：临场掷数，不过成算即成；满600必成。"},
      {599, "约有99%把握：临场掷数，不过成算即成；满600必成。"},
      {1, "不足1%的把握：临场掷数，不过成算即成；满600必成。"},
      {600, "成算已满600，此番必成。"},
      {0, "成算全无，此番必不能成；满600方可必成。"},
  };
  for (const auto& [points, line] : cases) EXPECT_EQ(BetrothalOffer::FormatChanceLine(points), line) << points;
}

TEST_F(MarriageRulesTest, ThePickersRefuseWhoCannotBeWedBeforeAnythingIsCharged) {
  RoleBasic& wife = AddClanMember(*rival, {.age = 30, .isMale = false});
  RoleBasic& husband = AddClanMember(*rival, {.age = 32});
  Wed(husband, wife);
  RoleBasic& girl = AddClanMember(*rival, {.age = 12, .isMale = false});
  RoleBasic& man = AddClanMember(*rival, {.age = 25});
  RoleBasic& clanless = AddPerson({.male = false, .age = 20});
  const int ap = roles.ap();

  // One is already married, one is only 12, and one is a man like the suitor. All three get the
  // same tip from the pair check.
  for (const RoleBasic* target : {&wife, &girl, &man}) {
    EXPECT_FALSE(MarriagePickRules::Propose(me->id(), target->id(), MarriageForm::TakeWife, {}));
    EXPECT_EQ(notices.lastTip(), "双方已无法结亲") << target->fullName();
  }
  // One place for a concubine is opened, so that the refusal comes from her marriage and not from
  // a lack of room.
  me->MainInfo().mutable_social()->set_unlocked_max_concubine_count(1);
  EXPECT_FALSE(
      MarriagePickRules::TakeConcubine(me->id(), wife.id(), RoleInteractionComponent::TakeFemaleConcubine, {}));
  EXPECT_EQ(notices.lastTip(), "双方已无法结亲");
  // The other clan's head is an unmarried man, so only his standing stands in the way of a mistress.
  RoleBasic& mistress = AddClanMember(*clan, {.age = 30, .isMale = false});
  mistress.MainInfo().mutable_social()->set_unlocked_max_concubine_count(1);
  EXPECT_FALSE(MarriagePickRules::TakeConcubine(mistress.id(), LeaderOf(*rival).id(),
                                                RoleInteractionComponent::TakeMaleServant, {}));
  EXPECT_EQ(notices.lastTip(), "对方为族长，不可纳为侧室");
  EXPECT_FALSE(
      MarriagePickRules::TakeConcubine(me->id(), clanless.id(), RoleInteractionComponent::TakeFemaleConcubine, {}));
  EXPECT_EQ(notices.lastTip(), "此人无族可依，无从议纳");
  // Checked once after all the refusals: none of them spent a point or opened a screen.
  EXPECT_EQ(roles.ap(), ap);
  EXPECT_EQ(screens.opened, 0);

  // A son who would marry into her house is asked first, and declining charges nothing.
  RoleBasic& son = AddClanMember(*clan, {.age = 20});
  RoleBasic& heiress = AddClanMember(*rival, {.age = 19, .isMale = false});
  // The call answers true as soon as the question is on the screen, so true does not yet mean that
  // points were spent.
  EXPECT_TRUE(MarriagePickRules::Propose(son.id(), heiress.id(), MarriageForm::Uxorilocal, {}));
  ASSERT_TRUE(notices.notify);
  EXPECT_EQ(notices.notify->title, "提示");
  notices.Press("取消");
  EXPECT_EQ(roles.ap(), ap);
  EXPECT_EQ(screens.opened, 0);
  // Asked again after the refusal, and this time confirmed: only now is the price from the
  // interaction table charged.
  EXPECT_TRUE(MarriagePickRules::Propose(son.id(), heiress.id(), MarriageForm::Uxorilocal, {}));
  notices.Press("确定");
  EXPECT_EQ(roles.ap(), ap - Table<cfg::TbRoleInteraction>().Get(RoleInteractionComponent::ProposeMarriage)->CostAp);
  // Her house pays the price of a groom, and the wedding follows.
  ASSERT_TRUE(notices.notify);
  EXPECT_TRUE(notices.notify->content.starts_with("获得聘礼：")) << notices.notify->content;
  notices.Press("确定");
  EXPECT_TRUE(screens.marryUI);
  // The points are put back so that the last proposal's cost can be measured from the same start.
  SetActionPoints(ap);

  RoleBasic& bride = AddClanMember(*rival, {.age = 19, .isMale = false});
  // Taking a wife into the player's own house asks no question first: the proposal screen opens
  // and the points are charged at once.
  EXPECT_TRUE(MarriagePickRules::Propose(me->id(), bride.id(), MarriageForm::TakeWife, {}));
  ASSERT_TRUE(screens.proposal);
  EXPECT_EQ(roles.ap(), ap - Table<cfg::TbRoleInteraction>().Get(RoleInteractionComponent::ProposeMarriage)->CostAp);
}

TEST_F(MarriageRulesTest, AStoryThatCannotStartChargesNothingAndIsNotTriedWithoutPoints) {
  RoleBasic& stranger = AddClanMember(*rival, {.age = 30});
  RoleBasic& wife = AddClanMember(*clan, {.age = 25, .isMale = false});
  // The bond gives the accusation its two lovers; the test still expects the story itself not to
  // start.
  RoleProtocol::BindSecretLover(wife.id(), stranger.id());
  RoleInteractionComponent& interactions = RoleInteractions();
  struct Case {
    RoleBasic* target;
    int id;
    const char* tip;
  };
  for (const Case& test : {Case{&stranger, RoleInteractionComponent::Attack, "无法发动袭击"},
                           Case{&wife, RoleInteractionComponent::CatchAffair, "无法发动捉奸"}}) {
    // TryExecute only puts up the question. The story is tried when the player confirms, which is
    // why the failure shows up after the press.
    ASSERT_TRUE(interactions.TryExecute(me, test.target, test.id)) << test.id;
    notices.Press("确定");
    EXPECT_EQ(notices.lastTip(), test.tip);
    EXPECT_EQ(roles.ap(), 5) << test.id;
    // A failed start must not begin the wait either, or the second attempt just below would be
    // turned away for the wrong reason.
    EXPECT_FALSE(interactions.IsOnCooldown(test.target, test.id)) << test.id;

    // Short of points by the time the player confirms, the story is never tried.
    ASSERT_TRUE(interactions.TryExecute(me, test.target, test.id));
    // The points vanish while the question is still open, so they have to be checked again on
    // confirming, and before the story is tried: the tip names the points and not the failed
    // start.
    SetActionPoints(0);
    roles.SetResetApTurnIndex(CurrentTurn());
    notices.Press("确定");
    EXPECT_EQ(notices.lastTip(), "行动力不足") << test.id;
    // Restored for the next case, whose first check expects 5 points.
    SetActionPoints(5);
  }
}

TEST_F(MarriageRulesTest, AWomanPastThirtyWithNobodyToMarryIsGivenAHusbandWhoJoinsHerClan) {
  // Daughters of the rival's leader are lineal; these two are not, and have nobody in reach.
  RoleBasic& older = AddClanMember(*rival, {.age = 32, .isMale = false, .mainLine = false});
  RoleBasic& younger = AddClanMember(*rival, {.age = 31, .isMale = false, .mainLine = false});
  // The two leaders are the men who might otherwise be matched with these women. At 70 they are
  // out of the running, which leaves a generated husband as the only way.
  LeaderOf(*rival).SetAge(70);  // Past marrying.
  LeaderOf(*clan).SetAge(70);
  // A husband is a matter of chance, so the pass is tried up to thirty times. The turn does not
  // move between the tries, and the loop ends at the first wedding, before the younger woman can
  // gain from further passes.
  for (int year = 0; year < 30 && !older.isMarry(); ++year) NpcAnnualMarriagePass::Run();

  ASSERT_TRUE(older.isMarry());
  const RoleBasic* husband = roles.GetRole(older.curMarryId());
  EXPECT_TRUE(husband->isMale());
  // The husband comes into the wife's clan and she stays in it, the reverse of a wife who joins
  // her husband's.
  EXPECT_EQ(husband->familyId(), rival->familyId());
  EXPECT_EQ(older.familyId(), rival->familyId());
  // A single year makes the difference: at 32 a husband is generated for her, while at 31 the same
  // passes leave the other woman unmarried.
  EXPECT_FALSE(younger.isMarry()) << "a chance of 89 finds no generated spouse";
}

}  // namespace
}  // namespace qelmara

/*
 * Takes family schemes through their whole life against one rival: the yearly pass puts offers on
 * the clan, activation lays out the steps, each step's quest is accepted and completed, and the
 * reward is claimed, unless the scheme lapses or war ends it. The two lines, 交好 and 阴谋, each hold
 * one running scheme at a time and do not block each other. All deadlines count from the turn kept
 * by GameTurnManager, which the fixture sets to 5. Further tests call quest handlers and role
 * picking without a running scheme, and play the riddle session through its dialog callbacks.
 */
#include <gmock/gmock.h>

#include "config/tables/tb_family_level.h"
#include "config/tables/tb_family_scheme.h"
#include "config/tables/tb_family_scheme_quest.h"
#include "config/tables/tb_family_scheme_reward.h"
#include "config/tables/tb_family_scheme_step.h"
#include "config/tables/tb_npc_dialog.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/rival_clans/diplomacy/grace_befriend_session.h"
#include "gameplay/rival_clans/diplomacy/infiltration_probe_session.h"
#include "gameplay/rival_clans/schemes/family_scheme_annual_refresh_pass.h"
#include "gameplay/rival_clans/schemes/family_scheme_defines.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_query.h"
#include "gameplay/rival_clans/schemes/family_scheme_role_pick_util.h"
#include "gameplay/rival_clans/schemes/family_scheme_runtime.h"
#include "gameplay/rival_clans/schemes/family_scheme_ui_util.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_donate_copper_quest.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_harm_quests.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/family.h"
#include "messages/family_scheme.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"
#include "support/worlds/test_map.h"

namespace qelmara {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::UnorderedElementsAreArray;
using Line = cfg::SchemeLine;
using Filter = cfg::SchemeQuestRolePickFilter;

// Ids of the four test schemes, each built for one case: a resident offer with every time limit
// set, an offer that depends on a roll, one whose only step is skipped at once, and one too hard
// for the rival's level.
constexpr int kResident = 1, kChance = 2, kAllSkipped = 3, kHard = 4;

// The player at home with a rival of the lowest level beside it, and schemes of the test's own.
struct SchemeFixture : ::testing::Test {
  // The tables refer to one another by id: a scheme names a step group, a step names a quest pool,
  // and a quest row names the pool it belongs to. Fields left out keep their defaults, and several
  // tests depend on that: no ExpireTurns gives an offer without an end, and no InstanceExpireTurns
  // gives a running scheme without a deadline.
  void SetUp() override {
    test_map::SetUp();
    // Its seat two cells west of the player's, and the cell between them.
    rival = &MakeRivalClan(
        {.surname = "王", .cells = {HexMetrics::GetNeighbor(test_map::kPlot, HexDirection::W), test_map::kPlot}});
    // Rebuilt after the rival has received its cells, so that the graph takes the new clan in.
    FamilyManager::Instance().RebuildFamilyProximityGraph();
    // The rival starts at level 1 and so is offered easy schemes; level 2 is there for the test
    // that raises it.
    SetRows<cfg::TbFamilyLevel>({{.Id = 1, .SchemeDifficulty = cfg::SchemeDifficulty::简单},
                                 {.Id = 2, .SchemeDifficulty = cfg::SchemeDifficulty::困难}});
    SetRows<cfg::TbFamilySchemeReward>({{.Id = 1, .RewardType = cfg::SchemeRewardType::获得邻族空地}});
    // On turn 5 the resident row gives an offer until 5 + 2 = 7 and, once activated, a deadline of
    // 5 + 3 = 8. Lapsing at 8 then blocks it until 8 + 2 = 10. The chance row's weight of 10000
    // makes its roll certain.
    SetRows<cfg::TbFamilyScheme>({
        {.Id = kResident,
         .Line = Line::交好,
         .Name = "常驻",
         .OfferType = cfg::SchemeOfferType::常驻,
         .ExpireTurns = 2,
         .InstanceExpireTurns = 3,
         .ReappearCdTurns = 2,
         .StepGroupId = 1,
         .RewardId = 1,
         .Difficulty = cfg::SchemeDifficulty::简单},
        {.Id = kChance,
         .Line = Line::阴谋,
         .OfferType = cfg::SchemeOfferType::概率,
         .AppearWeight = 10000,
         .ExpireTurns = 3,
         .StepGroupId = 1,
         .RewardId = 1,
         .Difficulty = cfg::SchemeDifficulty::简单},
        {.Id = kAllSkipped,
         .Line = Line::阴谋,
         .OfferType = cfg::SchemeOfferType::常驻,
         .StepGroupId = 2,
         .RewardId = 1,
         .Difficulty = cfg::SchemeDifficulty::简单},
        {.Id = kHard,
         .Line = Line::交好,
         .OfferType = cfg::SchemeOfferType::常驻,
         .StepGroupId = 1,
         .Difficulty = cfg::SchemeDifficulty::困难},
    });
    // Laid out of order, to be run in order.
    SetRows<cfg::TbFamilySchemeStep>({
        {.Id = 12,
         .GroupId = 1,
         .Order = 2,
         .Name = "二",
         .SkipThreshold = -1,
         .RoleResolve = cfg::SchemeRoleResolve::随机成人,
         .QuestPoolId = 2},
        {.Id = 11,
         .GroupId = 1,
         .Order = 1,
         .Name = "一",
         .SkipThreshold = 20,
         .RoleResolve = cfg::SchemeRoleResolve::族长,
         .QuestPoolId = 1},
        {.Id = 21, .GroupId = 2, .Order = 1, .SkipThreshold = 0, .QuestPoolId = 1},
    });
    // Pool 1 has a single quest, so step 一 always gets it. Pool 2 has two, both of weight 0: the
    // filter 有仇敌 decides whether the second is admitted at all, and with no weight to go by the
    // first admitted one is taken. The copper price is listed by clan level.
    SetRows<cfg::TbFamilySchemeQuest>({
        {.Id = 1, .PoolId = 1, .Weight = 1, .QuestKind = cfg::SchemeQuestKind::关系, .MinFavor = 10},
        {.Id = 2,
         .PoolId = 2,
         .Weight = 0,
         .QuestKind = cfg::SchemeQuestKind::捐钱,
         .FamilyLevelCopper = {{1, 500}, {2, 900}}},
        {.Id = 3,
         .PoolId = 2,
         .Weight = 0,
         .QuestKind = cfg::SchemeQuestKind::击伤仇敌,
         .RolePickFilters = Filter::有仇敌},
    });
    // Every expected turn number in the tests below counts from here.
    GameTurnManager::Instance().SetTurn(5);
  }

  msg::FamilySchemeRecord& Record() { return *rival->Scheme(); }
  // Null when the clan has no entry for the scheme; the tests use this to tell a scheme that was
  // not offered from one whose offer has ended, which keeps its entry with an expiry of 0.
  const msg::FamilySchemeEntry* Entry(int schemeId) { return FamilySchemeQuery::FindEntry(rival, schemeId); }
  // Only for a line that is occupied, since the pointer is followed unchecked. To ask whether a
  // line is free, use IsSlotOccupied.
  const msg::ActiveScheme& Active(Line line) { return *FamilySchemeManager::Instance().GetActive(line); }
  // The turn moves first, so that both the offers and the running schemes are judged by the new
  // year. Setting the turn alone lets nothing lapse.
  void NextYear() {
    GameTurnManager::Instance().SetTurn(CurrentTurn() + 1);
    FamilySchemeAnnualRefreshPass::Run();
    FamilySchemeManager::Instance().OnTurnStart();
  }

  const NotifyRecorder screen;
  // Borrowed from MakeRivalClan and assigned in SetUp; the helpers above follow it unchecked.
  Family* rival = nullptr;
};

// Follows the offers from turn 5 over turns 7 and 8. An offer ends in the very turn it names, so
// the resident one is gone at 7 while the chance one, good until 8, is still open.
TEST_F(SchemeFixture, OffersLapseAndReturnByTheirKindAndTheClansLevel) {
  FamilySchemeAnnualRefreshPass::Run();
  EXPECT_EQ(Entry(kResident)->offer_expire_turn(), 7);
  EXPECT_EQ(Entry(kChance)->offer_expire_turn(), 8) << "a certain chance";
  EXPECT_EQ(Entry(kAllSkipped)->offer_expire_turn(), FamilySchemeDefines::OfferExpireInfinite);
  EXPECT_EQ(Entry(kHard), nullptr) << "the clan's level offers only easy schemes";

  std::vector<int> ids;
  FamilySchemeQuery::CollectOfferedSchemeIds(rival, Line::阴谋, CurrentTurn(), ids);
  EXPECT_THAT(ids, ElementsAre(kChance, kAllSkipped));
  EXPECT_TRUE(FamilySchemeManager::Instance().NeedShowIntrigueSchemeOfferRedDot(rival->familyId()));
  // Seen marks are kept per line: clearing the intrigue dot must leave the grace dot lit.
  FamilySchemeManager::Instance().MarkIntrigueSchemeOfferSeen(rival->familyId());
  EXPECT_FALSE(FamilySchemeManager::Instance().NeedShowIntrigueSchemeOfferRedDot(rival->familyId()));
  EXPECT_TRUE(FamilySchemeManager::Instance().NeedShowGraceSchemeOfferRedDot(rival->familyId()));

  GameTurnManager::Instance().SetTurn(7);
  FamilySchemeAnnualRefreshPass::Run();
  // 7 + 2 = 9. The scheme's cooldown of 2 does not hold it back, because an offer that ran out
  // without being taken up starts none.
  EXPECT_EQ(Entry(kResident)->offer_expire_turn(), 9) << "a resident offer lapses and returns in one pass";
  EXPECT_EQ(Entry(kChance)->offer_expire_turn(), 8) << "still on offer";
  EXPECT_TRUE(FamilySchemeManager::Instance().NeedShowIntrigueSchemeOfferRedDot(rival->familyId()))
      << "a new year forgets what was seen";

  // Replaces the row with the same id and leaves the other schemes in the table, as kAllSkipped
  // still being on offer at the end shows.
  AddRows<cfg::TbFamilyScheme>({{.Id = kChance,
                                 .Line = Line::阴谋,
                                 .OfferType = cfg::SchemeOfferType::概率,
                                 .AppearWeight = 0,
                                 .ExpireTurns = 3,
                                 .StepGroupId = 1,
                                 .Difficulty = cfg::SchemeDifficulty::简单}});
  GameTurnManager::Instance().SetTurn(8);
  FamilySchemeAnnualRefreshPass::Run();
  EXPECT_EQ(Entry(kChance)->offer_expire_turn(), 0) << "withdrawn and rolled again, in vain";
  // The vector still holds the two ids collected earlier; finding just one now shows that the call
  // empties it before filling.
  FamilySchemeQuery::CollectOfferedSchemeIds(rival, Line::阴谋, CurrentTurn(), ids);
  EXPECT_THAT(ids, ElementsAre(kAllSkipped));
}

// Grace of 25 is above step 一's threshold of 20, so that step is skipped, while the -1 of step 二
// rules skipping out. The added adult gives 随机成人 somebody to choose.
TEST_F(SchemeFixture, ActivationLaysOutStepsInOrderSkipsByGraceAndDrawsOnlyAdmittedQuests) {
  EXPECT_FALSE(FamilySchemeRuntime::TryActivateScheme(kResident, rival->familyId())) << "no entry yet";
  FamilySchemeAnnualRefreshPass::Run();
  FamilyProtocol::ModifyGrace(rival->familyId(), 25);
  AddClanMember(*rival, {.age = 30});
  ASSERT_TRUE(FamilySchemeRuntime::TryActivateScheme(kResident, rival->familyId()));
  const msg::ActiveScheme& active = Active(Line::交好);
  // 5 + 3, from InstanceExpireTurns; the offer's own limit of 7 no longer counts once the scheme
  // runs.
  EXPECT_EQ(active.expire_turn(), 8);
  ASSERT_EQ(active.steps_size(), 2);
  EXPECT_EQ(active.steps(0).step_order(), 1);
  EXPECT_EQ(active.steps(0).state(), ::FamilyScheme::SCHEME_STEP_SKIPPED);
  // The key person is filled in even for a step that is skipped.
  EXPECT_EQ(active.steps(0).key_role_id(), rival->leaderId());
  EXPECT_EQ(active.steps(1).quest_id(), 2) << "nobody has an enemy, and weights of 0 give the first";
  EXPECT_EQ(active.current_step_order(), 2);
  EXPECT_FALSE(FamilySchemeRuntime::TryActivateScheme(kResident, rival->familyId())) << "the line is busy";
  // The clan's screen opens the running scheme against it, and refuses another clan and a clan at war.
  EXPECT_EQ(FamilySchemeRuntime::OpenLineRefusal(Line::交好, rival->familyId()), std::nullopt);
  EXPECT_EQ(FamilySchemeRuntime::OpenLineRefusal(Line::交好, rival->familyId() + 1), "当前正与其他世族进行交好谋划");
  // The intrigue line is still free, so any clan may be opened there; only a line in use is tied
  // to its clan.
  EXPECT_EQ(FamilySchemeRuntime::OpenLineRefusal(Line::阴谋, rival->familyId() + 1), std::nullopt);
  // A war type other than 0 marks the clan as at war. It is put back to 0 below, so the rest of
  // the test runs in peace.
  rival->Npc()->Proto().mutable_war()->set_active_war_type_id(1);
  EXPECT_EQ(FamilySchemeRuntime::OpenLineRefusal(Line::阴谋, rival->familyId()), "与该族交战中，无法展开阴谋");
  rival->Npc()->Proto().mutable_war()->set_active_war_type_id(0);
  // The skipped step counts as done, hence 1 of 2 before any quest has been completed.
  EXPECT_EQ(FamilySchemeUIUtil::FormatProgressText(&active), "(1/2)");

  // Every step skipped: done at once, and the reward can be claimed.
  ASSERT_TRUE(FamilySchemeRuntime::TryActivateScheme(kAllSkipped, rival->familyId()));
  EXPECT_EQ(Active(Line::阴谋).state(), ::FamilyScheme::ACTIVE_SCHEME_COMPLETED);
  // 0 stands for no current step. The expiry of 0 on the next line likewise means no deadline, as
  // this scheme's row sets none.
  EXPECT_EQ(Active(Line::阴谋).current_step_order(), 0);
  EXPECT_EQ(Active(Line::阴谋).expire_turn(), 0);
  EXPECT_EQ(FamilySchemeRuntime::TryClaimReward(Line::阴谋), "获得一处邻族地块");
  // Claiming moves the rival's plot to the player. Of its two cells this is the one beside the
  // seat, which the clan keeps.
  EXPECT_TRUE(FamilyManager::Instance().myFamily()->ExistPos(test_map::kPlot));
}

// Grace starts at 0, below the threshold of 20, so this time step 一 has to be played. Each step is
// accepted before it is completed, and a refused completion leaves the step open, so the same call
// can be repeated once the obstacle is gone.
TEST_F(SchemeFixture, DonationsFollowTheClansLevelAndSayWhatIsMissing) {
  FamilySchemeAnnualRefreshPass::Run();
  ASSERT_TRUE(FamilySchemeRuntime::TryActivateScheme(kResident, rival->familyId()));
  EXPECT_FALSE(FamilySchemeRuntime::TryActivateScheme(kResident, rival->familyId()));
  EXPECT_EQ(screen.lastTip(), "已有进行中的交好谋划");
  ASSERT_TRUE(FamilySchemeRuntime::TryAcceptStepQuest(Line::交好));
  EXPECT_FALSE(FamilySchemeRuntime::TryCompleteStep(Line::交好));
  EXPECT_THAT(screen.lastTip(), EndsWith("情分尚浅，尚不足以托付此事"));
  // The refused attempt must not pay out; the 5 grace come only with the completion below.
  EXPECT_EQ(rival->grace(), 0);
  // Lifts the leader's favour over the quest's MinFavor of 10. The leader is the key person of
  // this step.
  RoleProtocol::ModifyBaseFavor(rival->leaderId(), 40);
  ASSERT_TRUE(FamilySchemeRuntime::TryCompleteStep(Line::交好));
  EXPECT_EQ(rival->grace(), 5);
  ASSERT_TRUE(FamilySchemeRuntime::TryAcceptStepQuest(Line::交好));

  // Short of the 500 asked at level 1, so the tip names the missing 500 - 120 = 380 and the
  // treasury is not touched.
  test_map::SetCopper(120);
  const cfg::FamilySchemeQuest* quest = Table<cfg::TbFamilySchemeQuest>().GetOrDefault(2);
  EXPECT_FALSE(FamilySchemeRuntime::TryCompleteStep(Line::交好));
  EXPECT_EQ(screen.lastTip(), "府库铜币不足，尚需380铜币");
  EXPECT_EQ(test_map::Copper(), 120);
  // Raised while the quest is already accepted. The price is not fixed on acceptance: the amount
  // due and the text shown both move to 900, and 1000 - 900 leaves 100.
  rival->SetFamilyLevelId(2);
  EXPECT_EQ(FamilySchemeDonateCopperUtil::CalcRequiredCopper(quest, rival->level()), 900);
  EXPECT_EQ(FamilySchemeUIUtil::FormatInProgressQuestDesc(&Active(Line::交好).steps(1), quest, rival->level()),
            "需捐纳900铜币。");
  test_map::SetCopper(1000);
  ASSERT_TRUE(FamilySchemeRuntime::TryCompleteStep(Line::交好));
  EXPECT_EQ(test_map::Copper(), 100) << "the price of the clan's level at submission";
  EXPECT_EQ(Active(Line::交好).state(), ::FamilyScheme::ACTIVE_SCHEME_COMPLETED);
  EXPECT_EQ(FamilySchemeUIUtil::FormatStepCompletedText(Line::交好), "已完成#n<size=30><color=#7FC97D>恩义 +5");
}

// Starts one scheme on each line at turn 5 and moves on year by year. At turn 7 the resident
// scheme has 8 - 7 = 1 year left, and at 8 it is gone.
TEST_F(SchemeFixture, RunningSchemesLapseLoseTheirKeyPersonOrEndInWar) {
  FamilySchemeAnnualRefreshPass::Run();
  ASSERT_TRUE(FamilySchemeRuntime::TryActivateScheme(kResident, rival->familyId()));
  ASSERT_TRUE(FamilySchemeRuntime::TryActivateScheme(kChance, rival->familyId()));
  NextYear();
  NextYear();
  EXPECT_EQ(FamilySchemeUIUtil::FormatInstanceExpireHint(&Active(Line::交好), CurrentTurn()), "剩余 1 年谋划失效");
  NextYear();
  EXPECT_FALSE(FamilySchemeManager::Instance().IsSlotOccupied(Line::交好)) << "lapsed at turn 8";
  // Unlike an offer that simply runs out, a scheme that lapses while running goes on cooldown, so
  // the pass does not offer it again in the same year.
  EXPECT_EQ(Entry(kResident)->offer_expire_turn(), 0);
  EXPECT_EQ(Entry(kResident)->cooldown_until_turn(), 10);
  // The turn is passed in, so year 9 can be asked about without playing it: 10 - 9 = 1.
  EXPECT_EQ(FamilySchemeQuery::AcceptRefusal(rival, kResident, 9), "谋划冷却中，剩余 1 年");
  EXPECT_TRUE(FamilySchemeManager::Instance().IsSlotOccupied(Line::阴谋)) << "no time limit";

  // Returns whether a running scheme was dropped. The second call finds both lines free and so
  // returns false.
  EXPECT_TRUE(FamilySchemeRuntime::AbandonActiveSchemesOnWarDeclared(rival->familyId(), false));
  EXPECT_FALSE(FamilySchemeManager::Instance().IsSlotOccupied(Line::阴谋));
  EXPECT_FALSE(FamilySchemeRuntime::AbandonActiveSchemesOnWarDeclared(rival->familyId(), true));
}

// The handlers are called on a step filled in by hand, with an empty active scheme, so only the
// key person and the quest row steer them. OnAccept picks the target and writes its id into the
// step, where TryComplete later looks it up.
TEST_F(SchemeFixture, HarmQuestsAimAtTheKeyPersonsPeopleAndCountDeathOrAStandingInjury) {
  RoleBasic& keyRole = AddClanMember(*rival, {.age = 30});
  RoleBasic& enemy = AddPerson({.age = 40, .name = "恶"});
  RoleProtocol::BindEnemy(keyRole.id(), enemy.id());
  msg::SchemeStepProgress step;
  step.set_key_role_id(keyRole.id());
  const cfg::FamilySchemeQuest injure{.QuestKind = cfg::SchemeQuestKind::击伤仇敌};
  const FamilySchemeInjureEnemyQuestHandler handler;
  ASSERT_TRUE(handler.OnAccept({}, step, injure));
  EXPECT_EQ(step.target_role_id(), enemy.id());
  EXPECT_FALSE(handler.TryComplete({}, step, injure));
  EXPECT_EQ(handler.CompleteRefusal({}, step, injure), "尚未使李恶身受重伤");
  // Completion looks at the target as he is at that moment: the trait must still be there when the
  // step is handed in, and removing it makes the same call fail again.
  enemy.AddTrait(GlobalDefines::特质_身受重伤);
  EXPECT_TRUE(handler.TryComplete({}, step, injure));
  enemy.RemoveTrait(GlobalDefines::特质_身受重伤);
  EXPECT_FALSE(handler.TryComplete({}, step, injure)) << "cured";

  // The leader cannot be asked to have himself killed, and a half-brother by the father is no sibling.
  const FamilySchemeKillLeaderQuestHandler killLeader;
  const cfg::FamilySchemeQuest leaderQuest{.QuestKind = cfg::SchemeQuestKind::杀死族长};
  msg::SchemeStepProgress leaderStep;
  // The leader as key person would be his own target, so the quest is refused at acceptance.
  leaderStep.set_key_role_id(rival->leaderId());
  EXPECT_FALSE(killLeader.OnAccept({}, leaderStep, leaderQuest));
  // With no filter set even a null role passes.
  EXPECT_TRUE(FamilySchemeRolePickUtil::PassesRolePickFilters(nullptr, Filter::None));
  RoleBasic& father = AddPerson({.age = 60});
  RoleBasic& mother = AddPerson({.male = false, .age = 55});
  RoleBasic& child = AddPerson({.father = father.id(), .mother = mother.id()});
  RoleBasic& sister = AddPerson({.male = false, .mother = mother.id()});
  // Shares only the father with the child, while the sister above shares only the mother. Since
  // the pick is random, ten draws are made to give this half-brother a chance to turn up if he
  // were wrongly counted.
  AddPerson({.father = father.id()});
  for (int i = 0; i < 10; ++i) EXPECT_EQ(FamilySchemeRolePickUtil::PickRandomAliveSiblingId(&child), sister.id());
  EXPECT_TRUE(FamilySchemeRolePickUtil::PassesRolePickFilters(&child, Filter::男 | Filter::有父亲));
  // The child is still male and still has a father on record. The filter 有父亲 asks for a living
  // one, and one failing flag is enough to reject the role.
  RoleManager::Instance().roleDeathComponent().KillRole(&father, 0, false, false);
  EXPECT_FALSE(FamilySchemeRolePickUtil::PassesRolePickFilters(&child, Filter::男 | Filter::有父亲));
}

// Question rows of the riddles: an opening, n questions and the three closings.
void SetRiddles(int count) {
  // Builds the complete dialog table, so rows of other conversations are gone after the call.
  std::vector<cfg::NpcDialog> rows{{.Id = "恩义字谜_开场", .Content = "来猜"}};
  for (int n = 1; n <= count; ++n) rows.push_back({.Id = fmt::format("恩义字谜_{:02}", n), .Content = "谜"});
  // This row and the next look like questions but are not: one number lies beyond the range, the
  // other lacks the leading zero. With a count of 4 they would bring the total to 6, enough for a
  // round of five, so counting them would let the session start when it must not.
  rows.push_back({.Id = "恩义字谜_31", .Content = "谜"});
  rows.push_back({.Id = "恩义字谜_1", .Content = "谜"});
  for (const char* end : {"低", "中", "高"})
    rows.push_back({.Id = std::string("恩义字谜_结尾_") + end, .Content = "别"});
  SetRows<cfg::TbNpcDialog>(rows);
}

// Four questions are too few for a round of five, and the refused start must not use up the year's
// one attempt. The dialog is never shown: the test plays the player by calling onEnterDialog with
// the ids he would reach.
TEST_F(SchemeFixture, RiddlesAreDrawnFromTheirNumberedRowsAndScoreEachAnswer) {
  SetRiddles(4);
  EXPECT_FALSE(GraceBefriendSession::TryStart(rival->familyId()));
  EXPECT_EQ(screen.lastTip(), "字谜题库不足");
  EXPECT_FALSE(rival->Npc()->UsedGraceBefriend());

  SetRiddles(7);
  FamilyProtocol::ModifyGrace(rival->familyId(), 97);
  ASSERT_TRUE(GraceBefriendSession::TryStart(rival->familyId()));
  EXPECT_FALSE(GraceBefriendSession::TryStart(rival->familyId()));
  EXPECT_EQ(screen.lastTip(), "本年已交好");
  const DialogUIParam& talk = screen.dialogs.back();
  EXPECT_EQ(talk.dialogId, "恩义字谜_开场");
  // A copy, because the session later appends the closing to the queue behind this pointer.
  const std::vector<std::string> drawn = *talk.dialogQueue;
  ASSERT_EQ(drawn.size(), 5u);
  for (const std::string& id : drawn) EXPECT_THAT(id, ::testing::MatchesRegex("恩义字谜_0[1-7]"));
  EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 5u);
  talk.onEnterDialog("恩义字谜_开场");
  // Answers are scored by how their id ends: _OK is right, even in _BAD_OK, and _BAD1 is wrong.
  // The opening entered before them scores nothing.
  for (const char* answer : {"恩义字谜_01_OK", "恩义字谜_02_OK", "恩义字谜_03_BAD1", "恩义字谜_04_BAD_OK"}) {
    talk.onEnterDialog(answer);
  }
  EXPECT_EQ(rival->grace(), 100) << "97 + 2 + 2 - 2 + 2, held at the top";
  EXPECT_EQ(talk.dialogQueue->size(), 5u) << "one answer to go";
  // The fifth answer closes the round. Three of the five were right, which earns the middle
  // closing.
  talk.onEnterDialog("恩义字谜_05_BAD2");
  EXPECT_EQ(talk.dialogQueue->back(), "恩义字谜_结尾_中");
  // Fewer than two right answers close low, four or more high.
  for (const auto& [right, closing] : {std::pair{1, "恩义字谜_结尾_低"}, std::pair{4, "恩义字谜_结尾_高"}}) {
    // Clears the mark of the year's attempt, without which the next start would be refused.
    rival->Npc()->Proto().set_used_grace_befriend(false);
    ASSERT_TRUE(GraceBefriendSession::TryStart(rival->familyId()));
    const DialogUIParam& again = screen.dialogs.back();
    // Ids without a number serve as well, since the ending decides the score and five answers end
    // the round. With right = 1 the first is right and four are wrong; with right = 4 only the
    // last is wrong.
    for (int n = 1; n <= 5; ++n) again.onEnterDialog(n <= right ? "恩义字谜_OK" : "恩义字谜_BAD1");
    EXPECT_EQ(again.dialogQueue->back(), closing) << right;
  }

  // The table now holds riddle rows alone, and these do not stand in for the probe's own.
  EXPECT_FALSE(InfiltrationProbeSession::TryStart(rival->familyId()));
  EXPECT_EQ(screen.lastTip(), "探底对话未配置") << "a quiz of its own, with its own rows";
}

}  // namespace
}  // namespace qelmara

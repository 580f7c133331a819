/*
 * Checks dice rolls from the numbers up to the state that guards them. Participants and needs give
 * a base and a difficulty, a drawn face is added to the base, and the check passes when the total
 * reaches the difficulty. The shown success rate is compared with the share of faces that pass,
 * first by value and then by many seeded rolls. The roll state then has to refuse commits that are
 * repeated, stale or meant for another roll.
 */
#include <gmock/gmock.h>

#include <array>

#include "config/tables/tb_family_level.h"
#include "core/random/game_rng.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "gameplay/events/nodes/game_event_roll_node.h"
#include "gameplay/events/nodes/game_event_roll_state.h"
#include "support/test_clans.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using testing::ElementsAre;
using J = GameEventRollJudgment;

class RollJudgmentTest : public testing::Test {
 protected:
  RollJudgmentTest() {
    // The factor scales the summed needs. Level 5 makes 7 into 10.5, which is cut to 10, so the
    // cases below show both the factor and the rounding.
    SetRows<cfg::TbFamilyLevel>({{.Id = 1, .Name = "布衣", .RollDifficultyFactor = 1.0f},
                                 {.Id = 5, .Name = "望族", .RollDifficultyFactor = 1.5f}});
  }

  RoleBasic& Member(int rites, int letters) {
    RoleBasic& role = AddClanMember(clan);
    // ModifyAttr adds to the present value, so the difference is passed to land on exactly the
    // wanted one.
    role.ModifyAttr(cfg::AttrType::礼, rites - role.GetAttr(cfg::AttrType::礼));
    role.ModifyAttr(cfg::AttrType::书, letters - role.GetAttr(cfg::AttrType::书));
    return role;
  }

  // Member initializers run before the constructor body, so the clan and the instance are made
  // before the level rows are set.
  Family& clan = MakePlayerClan();
  std::unique_ptr<GameEventInstance> instance =
      GameEventInstance::Create(1, 900, msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK);
};

TEST_F(RollJudgmentTest, TheSameSeedDrawsTheSameFacesFromOneToTheMaximumAndTheThreeLosses) {
  const auto draw = [] {
    GameRng::Bind(42, 0);
    std::vector<int> faces;
    for (int i = 0; i < 50; ++i) faces.push_back(J::DrawRollBonus());
    return faces;
  };
  const std::vector<int> first = draw();
  EXPECT_EQ(draw(), first);
  // Every face of the table turns up over enough draws, and no other.
  GameRng::Bind(7, 0);
  // A set sorts its values, so the expected faces stand in rising order. There is no 0 among them.
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(J::DrawRollBonus());
  EXPECT_THAT(seen, ElementsAre(-10, -3, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_F(RollJudgmentTest, ParticipantsFillFourSlots) {
  const std::array<std::int64_t, 5> five = {11, 12, 13, 14, 15};
  J::WriteParticipants(instance.get(), std::span<const std::int64_t>(five.data(), 2));
  // The default of -1 tells a stored 0 from a variable that is not there: unused slots are written
  // as 0, and reading skips them.
  EXPECT_EQ(instance->GetI64("optionParticipant3", -1), 0);
  EXPECT_THAT(J::ReadParticipantIds(instance.get()), ElementsAre(11, 12));
  // A fifth participant is dropped without an error.
  J::WriteParticipants(instance.get(), five);
  EXPECT_THAT(J::ReadParticipantIds(instance.get()), ElementsAre(11, 12, 13, 14));
  J::RemoveParticipants(instance.get());
  EXPECT_FALSE(instance->HasVar("optionParticipant1"));
  EXPECT_TRUE(J::ReadParticipantIds(nullptr).empty());
}

TEST_F(RollJudgmentTest, ArtsAgainstADifficultyOfTheNamedClansLevel) {
  struct Case {
    std::vector<GameEventSixArtsReq> needs;
    bool namesTheGreatClan;
    int base, difficulty, rate;
  };
  const Family& great = MakeRivalClan({.surname = "崔", .level = 5});
  const RoleBasic& a = Member(3, 2);
  const RoleBasic& b = Member(1, 2);
  const std::array<std::int64_t, 2> both = {a.id(), b.id()};
  J::WriteParticipants(instance.get(), both);
  using enum cfg::AttrType;
  // The two members together have 4 in 礼 and 4 in 书, so needs in both arts give base 8. The rate
  // is the share of the thirteen faces that pass, rounded down. Base 8 against 10 needs a face of
  // 2 or more, which is 9 of 13, or 69. Against 7 a -1 still passes, which makes 11 of 13, or 84.
  // With no needs, 0 against 0 fails only on the three negative faces: 76.
  const Case cases[] = {
      {{}, false, 0, 0, 76},
      {{{礼, 4}, {书, 3}}, true, 8, 10, 69},
      {{{礼, 4}, {书, 3}}, false, 8, 7, 84},
      // The value asked plays no part in the base; an art named twice counts twice.
      {{{礼, 1}, {礼, 1}}, false, 8, 2, 92},
      {{{书, 30}}, false, 4, 30, 0},
  };
  for (const Case& c : cases) {
    // An id of 0 names no clan, and the factor of the first level applies. The cast to 32 bits
    // matters, as the check after the loop shows.
    instance->SetVar("FamilyId1", static_cast<std::int32_t>(c.namesTheGreatClan ? great.familyId() : 0));
    const RollPreview preview = J::PreparePreview(instance.get(), c.needs);
    EXPECT_EQ(preview.ParticipantBase, c.base) << c.difficulty;
    EXPECT_EQ(preview.Difficulty, c.difficulty) << c.base;
    EXPECT_EQ(J::EstimateSuccessRatePercent(instance.get(), c.needs), c.rate) << c.difficulty;
  }
  // A clan id kept as a 64-bit value is not read, so the first level holds.
  instance->SetVar("FamilyId1", static_cast<std::int64_t>(great.familyId()));
  EXPECT_EQ(J::PreparePreview(instance.get(), {{礼, 4}, {书, 3}}).Difficulty, 7);
}

TEST_F(RollJudgmentTest, ALosingFaceCanFailACheckThatTheBaseAlreadyMeets) {
  const RollPreview preview{.ParticipantBase = 8, .Difficulty = 8};
  const RollResult lost = J::Commit(instance.get(), -1, preview);
  EXPECT_FALSE(lost.Success);
  EXPECT_EQ(lost.TotalValue(), 7);
  EXPECT_EQ(instance->RollBonus(), -1);
  EXPECT_FALSE(instance->RollSuccess());
  // Meeting the difficulty exactly is a pass: 8 + 0 against 8. This second commit also overwrites
  // the outcome kept on the instance.
  EXPECT_TRUE(J::Commit(instance.get(), 0, preview).Success);
  EXPECT_TRUE(instance->RollSuccess());
  // No face passes or fails by itself. Base 18 reaches 8 even with -10, and base 0 stays below 11
  // even with 10.
  EXPECT_EQ(J::EstimateSuccessRatePercent(18, 8), 100);
  EXPECT_EQ(J::EstimateSuccessRatePercent(0, 11), 0);
}

// The rate a choice shows is the chance its roll gives: the first roll of many new worlds, and a long run of one world,
// pass as often as shown, to within two points, however hard the check.
TEST_F(RollJudgmentTest, TheShownRateIsHowOftenTheRollPasses) {
  struct Case {
    int base;
    int difficulty;
    int shown;
  };
  for (const auto& [base, difficulty, shown] :
       {Case{20, 11, 92}, Case{20, 18, 84}, Case{8, 8, 76}, Case{3, 8, 46}, Case{0, 10, 7}}) {
    ASSERT_EQ(J::EstimateSuccessRatePercent(base, difficulty), shown) << base << "/" << difficulty;
    const RollPreview preview{.ParticipantBase = base, .Difficulty = difficulty};
    const auto passes = [&] { return J::Commit(instance.get(), J::DrawRollBonus(), preview).Success; };
    constexpr int kRolls = 20000;
    int firstRollsPassed = 0;
    // Binding anew for each seed tests the first draw alone, which a generator that starts badly
    // from nearby seeds would skew. The run after it tests draws that follow one another.
    for (int seed = 1; seed <= kRolls; ++seed) {
      GameRng::Bind(seed, 0);
      if (passes()) ++firstRollsPassed;
    }
    GameRng::Bind(12345, 0);
    int runPassed = 0;
    for (int i = 0; i < kRolls; ++i) {
      if (passes()) ++runPassed;
    }
    // The shown rate is rounded down; the true one lies within a point above it.
    EXPECT_NEAR(firstRollsPassed * 100.0 / kRolls, shown + 0.5, 2) << base << "/" << difficulty;
    // At 20000 rolls the standard error is at most about 0.35 points, so a margin of 2 leaves room
    // for chance but not for a face with the wrong weight. The seeds are fixed, so the counts
    // repeat from run to run.
    EXPECT_NEAR(runPassed * 100.0 / kRolls, shown + 0.5, 2) << base << "/" << difficulty;
  }
}

TEST_F(RollJudgmentTest, AFaceIsCommittedOnceAndOnlyForTheRollShown) {
  GameEventRollNode node;
  GameEventRollNode other;
  GameEventRollState& state = instance->RollState();
  state.Begin(&node, {.ParticipantBase = 5, .Difficulty = 9});
  const std::int64_t version = state.Version();
  // A refused commit does not use up the attempt: after a wrong node and a wrong version, the
  // right pair is still accepted. Begin alone has opened this first attempt.
  EXPECT_FALSE(state.TryCommit(instance.get(), &other, version, 10));
  EXPECT_FALSE(state.TryCommit(instance.get(), &node, version + 1, 10));
  EXPECT_TRUE(state.TryCommit(instance.get(), &node, version, 1));
  EXPECT_FALSE(state.TryCommit(instance.get(), &node, version, 10)) << "one commit per attempt";
  // The kept result is 5 + 1 against 9, a failure. Had the refused 10 been taken, it would be a
  // pass.
  EXPECT_FALSE(state.LastResult().Success);

  // A re-roll keeps base and difficulty; only the face changes.
  ASSERT_TRUE(state.TryStartAttempt(&node, version));
  // The version stays the same across a re-roll, and 5 + 4 just reaches 9.
  EXPECT_TRUE(state.TryCommit(instance.get(), &node, version, 4));
  EXPECT_EQ(state.LastResult().ParticipantBase, 5);
  EXPECT_EQ(state.LastResult().Difficulty, 9);
  EXPECT_TRUE(state.LastResult().Success);

  // Finalizing works once and closes the roll, so no further attempt can start under this version.
  ASSERT_TRUE(state.TryFinalize(&node, version));
  EXPECT_FALSE(state.TryFinalize(&node, version));
  EXPECT_FALSE(state.TryStartAttempt(&node, version));
  state.Begin(&node, {});
  EXPECT_FALSE(state.IsCurrent(&node, version)) << "entering again makes the old version stale";

  // Another instance's state, and an instance no longer running, refuse the commit.
  auto stranger = GameEventInstance::Create(2, 900, msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK);
  // Begin has opened a new attempt and the current version is passed, so only the foreign instance
  // can be the reason for the refusal; below, only the completed state can.
  EXPECT_FALSE(state.TryCommit(stranger.get(), &node, state.Version(), 3));
  instance->SetState(msg::GameEventState::EVENT_STATE_COMPLETE);
  EXPECT_FALSE(state.TryCommit(instance.get(), &node, state.Version(), 3));
}

TEST_F(RollJudgmentTest, RequirementListsKeepTheirOrderInEveryForm) {
  using enum cfg::AttrType;
  // 数 stands before 礼 so that sorting by attribute or merging on the way would have a chance to
  // show.
  const std::vector<GameEventSixArtsReq> needs = {{数, 2}, {礼, 5}};
  const msg::SixArtsReqList saved = J::ToProto(needs);
  ASSERT_EQ(saved.items_size(), 2);
  EXPECT_EQ(saved.items(0).attr(), static_cast<int>(数));
  EXPECT_EQ(J::ToGraphValue(&saved).items, needs);
  // An empty list and a null message both leave items unset, which differs from holding an empty
  // list.
  EXPECT_FALSE(J::ToGraphValue(std::vector<GameEventSixArtsReq>{}).items.has_value());
  EXPECT_FALSE(J::ToGraphValue(static_cast<const msg::SixArtsReqList*>(nullptr)).items.has_value());
  EXPECT_EQ(J::ToProto({}).items_size(), 0);
}

}  // namespace
}  // namespace qelmara

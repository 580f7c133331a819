/*
 * Exercises sending clan members on a task event: GameTaskProtocol is asked to dispatch people on
 * an option, and the tests read the outcome back from the role manager and the event instance. A
 * successful dispatch must change both, taking the points and marking the person in the former,
 * and recording the option and participant in the latter. A refused one must leave the points and
 * the person's mark as they were. The fixture starts a new world and loads its own small graphs.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/game_task_protocol.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_graphs.h"
#include "support/test_people.h"
#include "support/worlds/new_world.h"

namespace qelmara {
namespace {

// An errand of two action points with one way to go about it.
void LoadErrand(int graphId) {
  // Doubled braces come out of fmt::format as single ones, so the lone {} after graphId is the
  // only placeholder.
  LoadGraph(fmt::format(R"({{"graphId": {}, "lifecycle": "Task", "triggerMode": "ManualOnly", "nodes": [
    {{"id": "entry", "type": "Entry", "title": "跑腿", "energyCost": 2, "links": {{"options": "go"}}}},
    {{"id": "go", "type": "Option", "optionId": 1, "links": {{"output": "end"}}}},
    {{"id": "end", "type": "End"}}]}})",
                        graphId));
}

class GameTaskProtocolTest : public testing::Test {
 protected:
  GameTaskProtocolTest() : clan(StartNewWorld()) {
    // Two identical errands under different ids let a person sent on the first be refused by the
    // second.
    for (const int id : {30020, 30021}) LoadErrand(id);
    AddPerson({.family = clan.familyId(), .surname = "沈", .name = "砚", .father = clan.leaderId()});
    roles.ResetAP();
  }

  const GameEventOptionNode* Option(int graphId) const { return events.GetOptions(graphId).at(0); }

  // Members are initialised in declaration order, so the new world exists before the managers are
  // fetched and the recorder is built.
  Family& clan;
  GameEventManager& events = GameEventManager::Instance();
  RoleManager& roles = RoleManager::Instance();
  NotifyRecorder screen;
};

// The screen asks the same refusals before it opens the picker or lets a tap through.
TEST_F(GameTaskProtocolTest, ADispatchSpendsItsPointsOnceAndEachPersonGoesOnOneEventAYear) {
  GameEventInstance* errand = events.TryActivate(30020);
  GameEventInstance* other = events.TryActivate(30021);
  ASSERT_NE(errand, nullptr);
  ASSERT_NE(other, nullptr);
  const int ap = roles.ap();

  EXPECT_FALSE(GameTaskProtocol::TryDispatch(errand, Option(30020), {}));
  EXPECT_EQ(screen.lastTip(), "尚未指派家族成员");
  EXPECT_EQ(roles.ap(), ap);

  const RoleList candidates = RoleListQuery::Find(GameTaskProtocol::ParticipantQuery(Option(30020), {}));
  ASSERT_GE(candidates.size(), 2u);
  std::vector<RoleId> everyone;
  for (const RoleBasic* role : candidates) everyone.push_back(role->id());
  EXPECT_EQ(GameTaskProtocol::PickParticipantRefusal(Option(30020), {}), std::nullopt);
  // The second argument holds those already picked; with every candidate in it, nobody is left to
  // offer.
  EXPECT_EQ(GameTaskProtocol::PickParticipantRefusal(Option(30020), everyone), "本回合暂无可指派的族人");

  const std::vector<RoleId> sent{everyone.front()};
  ASSERT_TRUE(GameTaskProtocol::TryDispatch(errand, Option(30020), sent));
  EXPECT_EQ(roles.ap(), ap - 2);
  EXPECT_EQ(errand->OptionId(), 1);
  EXPECT_TRUE(roles.IsEventParticipatedThisTurn(sent.front()));
  EXPECT_EQ(errand->GetI64("optionParticipant1", 0), sent.front());

  // The one sent is no longer offered, and a second event refuses them.
  const RoleList left = RoleListQuery::Find(GameTaskProtocol::ParticipantQuery(Option(30021), {}));
  EXPECT_EQ(left.size(), candidates.size() - 1);
  // The group mixes the person already sent with others still free, and one busy member refuses it
  // whole: no points go and the last member stays unmarked.
  EXPECT_FALSE(GameTaskProtocol::TryDispatch(other, Option(30021), everyone));
  EXPECT_EQ(screen.lastTip(), "该族人本回合已参与其他事件");
  EXPECT_EQ(roles.ap(), ap - 2);
  EXPECT_FALSE(roles.IsEventParticipatedThisTurn(everyone.back()));
}

TEST_F(GameTaskProtocolTest, TooFewActionPointsSendNobody) {
  GameEventInstance* errand = events.TryActivate(30020);
  ASSERT_NE(errand, nullptr);
  // ModifyAP takes a difference: from 5 points, 1 - 5 = -4 leaves 1, one short of the errand's
  // cost of 2.
  roles.ModifyAP(1 - roles.ap());
  const RoleId sent = clan.leaderId();
  EXPECT_FALSE(GameTaskProtocol::TryDispatch(errand, Option(30020), std::vector{sent}));
  EXPECT_EQ(roles.ap(), 1);
  EXPECT_FALSE(roles.IsEventParticipatedThisTurn(sent));
  EXPECT_EQ(errand->OptionId(), 0);
}

}  // namespace
}  // namespace qelmara

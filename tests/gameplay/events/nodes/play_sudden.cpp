/*
 * Drives a sudden event's session from the choice of an option to its end. After the selection a
 * loop asks the session for its phase and makes the move that phase waits for, so the graph
 * decides the order of the steps. A refused move is recorded as a test failure.
 */
#include "gameplay/events/nodes/play_sudden.h"

#include <gmock/gmock.h>

#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_node.h"
#include "gameplay/events/nodes/game_event_roll_state.h"
#include "gameplay/events/nodes/game_event_sudden_session.h"

namespace qelmara {

std::vector<std::string> PlaySuddenEvent(GameEventInstance& instance, int option, const std::vector<int>& faces) {
  using Phase = GameEventSuddenPhase;
  GameEventManager& events = GameEventManager::Instance();
  GameEventSuddenSession& session =
      GameEventSuddenSession::GetOrCreate(&instance, events.repository().GetEntry(instance.GraphId()));
  // An ASSERT macro cannot stand here, as it returns without a value and this function returns a
  // vector.
  EXPECT_EQ(session.Phase(), Phase::ChoosingOption);
  // Places count from 1, so 2 reads index 1. A 0 wraps to a huge index and at() throws.
  const GameEventOptionNode* chosen = session.Options().at(static_cast<std::size_t>(option - 1));
  EXPECT_TRUE(session.SelectOption(chosen, session.Revision()));
  std::vector<std::string> results;
  std::size_t face = 0;
  // Seeing Completed takes a step of its own, so nineteen moves fit.
  for (int step = 0; step < 20; ++step) {
    switch (session.Phase()) {
      case Phase::ConfirmingOption:
        EXPECT_TRUE(session.ConfirmOption(session.CurrentOption(), session.Revision()));
        break;
      case Phase::WaitingForRoll: {
        const auto* roll = dynamic_cast<const GameEventRollNode*>(session.CurrentNode());
        // One version serves the start, the commit and the finish of this roll.
        const std::int64_t version = instance.RollState().Version();
        EXPECT_TRUE(instance.RollState().TryStartAttempt(roll, version));
        EXPECT_LT(face, faces.size()) << "a roll that the end does not expect";
        // Past the last face kLose is played, so the run goes on after the failure recorded above.
        EXPECT_TRUE(events.CommitRoll(&instance, roll, face < faces.size() ? faces[face++] : kLose, version));
        EXPECT_TRUE(session.FinishRoll(roll, version, session.Revision()));
        break;
      }
      case Phase::ConfirmingResult: {
        const auto* result = dynamic_cast<const GameEventResultNode*>(session.CurrentNode());
        results.push_back(result->title);
        EXPECT_TRUE(session.ConfirmResult(result, session.Revision()));
        break;
      }
      case Phase::Completed:
        EXPECT_TRUE(instance.Resolved());
        return results;
      default:
        ADD_FAILURE() << "stuck in phase " << static_cast<int>(session.Phase()) << ": " << session.Error().value_or("");
        return results;
    }
  }
  ADD_FAILURE() << "no end after twenty steps";
  return results;
}

}  // namespace qelmara

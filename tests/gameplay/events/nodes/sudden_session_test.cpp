/*
 * Walks a sudden event's session through small graphs written as JSON inside the tests, each
 * loaded under id 991 into a new world. Start loads and activates the graph and hands back the
 * session, which the tests then move by selecting, confirming and finishing rolls while they watch
 * its phase, the clan's copper and the instance. Each of those moves carries the revision the
 * caller last saw, so a step that follows an accepted one needs a newer number. Throws are
 * committed through the manager and the instance's roll state; the session only reads the outcome
 * when the roll is finished.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "core/global_defines.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_node.h"
#include "gameplay/events/nodes/game_event_roll_state.h"
#include "gameplay/events/nodes/game_event_sudden_session.h"
#include "gameplay/items/item_manager.h"
#include "messages/save/main.h"
#include "support/recorders/log_capture.h"
#include "support/test_graphs.h"
#include "support/worlds/new_world.h"

namespace qelmara {
namespace {

using Phase = GameEventSuddenPhase;

class SuddenSessionTest : public testing::Test {
 protected:
  SuddenSessionTest() { StartNewWorld(); }

  // A sudden event of id 991 whose first option gives 10 copper on the way. `options` and `nodes` are node lists.
  GameEventSuddenSession& Start(const std::string& options, const std::string& nodes) {
    // fmt turns each doubled brace into one, and the two bare pairs take the arguments unchanged,
    // so the tests write their own JSON with single braces. The nodes follow a comma, so they must
    // hold at least one node. Every graph has "coin" and "end" to link to.
    LoadGraph(fmt::format(
        R"({{"graphId": 991, "lifecycle": "Sudden", "triggerMode": "ManualOnly", "nodes": [
            {{"id": "entry", "type": "Entry", "links": {{"options": {}}}}},
            {{"id": "coin", "type": "ModifyItem", "itemId": 1, "count": 10}},
            {{"id": "end", "type": "End"}}, {}]}})",
        options, nodes));
    // EXPECT_NE and not ASSERT_NE, since gtest's fatal assertions need a function that returns
    // void.
    instance = GameEventManager::Instance().TryActivate(991);
    EXPECT_NE(instance, nullptr);
    return GameEventSuddenSession::GetOrCreate(instance, GameEventManager::Instance().repository().GetEntry(991));
  }

  int copper() const { return ItemManager::Instance().copper(); }

  // Set by the latest Start; a test that starts several events sees only the newest here.
  GameEventInstance* instance = nullptr;
  // As a member it is built before the constructor's body, so it is already in place while the new
  // world starts.
  LogCapture log;
};

TEST_F(SuddenSessionTest, AClickDrawnAtAnOldRevisionIsRefused) {
  GameEventSuddenSession& session =
      Start(R"(["a"])", R"({"id": "a", "type": "Option", "optionId": 4, "links": {"output": "r", "modify": "coin"}},
                         {"id": "r", "type": "Result", "title": "了结", "links": {"output": "end"}})");
  const std::int64_t drawn = session.Revision();
  const int before = copper();
  ASSERT_TRUE(session.SelectOption(session.Options()[0], drawn));
  // The accepted selection has moved the revision on, so the same number is now stale. The copper
  // shows it too: up by 10, not 20.
  EXPECT_FALSE(session.SelectOption(session.Options()[0], drawn)) << "the second click of the same drawing";
  EXPECT_EQ(copper(), before + 10);
  EXPECT_EQ(instance->OptionId(), 4);
  EXPECT_EQ(session.Phase(), Phase::ConfirmingResult);
  EXPECT_FALSE(session.ConfirmResult(dynamic_cast<const GameEventResultNode*>(session.CurrentNode()), drawn));
  // One accepted step raises the revision by exactly one, and the two refused calls between left
  // it alone; otherwise drawn + 1 would not match.
  ASSERT_TRUE(session.ConfirmResult(dynamic_cast<const GameEventResultNode*>(session.CurrentNode()), drawn + 1));
  EXPECT_EQ(session.Phase(), Phase::Completed);
  EXPECT_TRUE(instance->Resolved());
}

TEST_F(SuddenSessionTest, ADescribedOptionWaitsForItsConfirmationAfterItsEffects) {
  GameEventSuddenSession& session = Start(
      R"(["a"])",
      R"({"id": "a", "type": "Option", "optionId": 1, "optionDesc": "且慢", "links": {"output": "end", "modify": "coin"}})");
  const int before = copper();
  // A new session stands at revision 0. The coin is paid here, at the selection, and confirming
  // adds nothing to wait for but the step to the end.
  ASSERT_TRUE(session.SelectOption(session.Options()[0], 0));
  EXPECT_EQ(session.Phase(), Phase::ConfirmingOption);
  EXPECT_EQ(copper(), before + 10);
  // Revision 0 was used up by the selection, so the confirmation must bring the current one.
  EXPECT_FALSE(session.ConfirmOption(session.CurrentOption(), 0));
  ASSERT_TRUE(session.ConfirmOption(session.CurrentOption(), session.Revision()));
  EXPECT_EQ(session.Phase(), Phase::Completed);
}

TEST_F(SuddenSessionTest, AnEndRightAfterTheOptionCompletesInTheSameCall) {
  GameEventSuddenSession& session =
      Start(R"(["a"])", R"({"id": "a", "type": "Option", "optionId": 1, "links": {"output": "end"}})");
  ASSERT_TRUE(session.SelectOption(session.Options()[0], 0));
  EXPECT_EQ(session.Phase(), Phase::Completed);
  EXPECT_EQ(instance->ToSnapshot().state(), msg::GameEventState::EVENT_STATE_COMPLETE);
}

// Each option carries the coin, so unchanged copper proves that the wiring is checked before
// anything is paid. In the second case the gap is one node further on, in the roll's missing
// failOutput, and the selection is still refused.
TEST_F(SuddenSessionTest, MiswiredGraphsFaultBeforeTheStepsEffects) {
  struct Case {
    std::string nodes;
    std::string error;
  };
  const Case cases[] = {
      {R"({"id": "a", "type": "Option", "optionId": 1, "links": {"output": "story", "modify": "coin"}},
          {"id": "story", "type": "Narrative", "links": {"output": "end"}})",
       "Option.output 必须连接当前图的 Roll、Result 或 End。"},
      {R"({"id": "a", "type": "Option", "optionId": 1, "links": {"output": "roll", "modify": "coin"}},
          {"id": "roll", "type": "Roll", "links": {"successOutput": "end"}})",
       "Roll.failOutput 必须连接一个后续节点；结束请连接 End。"},
      {R"({"id": "a", "type": "Option", "optionId": 1, "links": {"modify": "coin"}})",
       "Option.output 必须连接一个后续节点；结束请连接 End。"},
  };
  for (const Case& c : cases) {
    // Loading 991 again replaces the last case's graph, and a new instance starts although the
    // faulted one before it is still active.
    GameEventSuddenSession& session = Start(R"(["a"])", c.nodes);
    const int before = copper();
    EXPECT_FALSE(session.SelectOption(session.Options()[0], 0));
    EXPECT_EQ(session.Phase(), Phase::Faulted);
    EXPECT_EQ(session.Error(), c.error);
    EXPECT_EQ(copper(), before) << c.error;
    EXPECT_TRUE(instance->IsActive());
  }
  EXPECT_TRUE(log.Has("[SuddenFlow] graph=991"));
}

TEST_F(SuddenSessionTest, AnEntryWithoutOptionsIsFaultedFromTheStart) {
  // Nothing links to the spare node; it is there because the template needs a node after its last
  // comma.
  GameEventSuddenSession& session = Start("[]", R"({"id": "spare", "type": "Result", "links": {"output": "end"}})");
  EXPECT_EQ(session.Phase(), Phase::Faulted);
  EXPECT_EQ(session.Error(), "入口没有选项，请连接 Option 节点。");
}

TEST_F(SuddenSessionTest, ARollWaitsForACommittedFaceAndAReRollKeepsItsVersion) {
  GameEventSuddenSession& session =
      Start(R"(["a"])", R"({"id": "a", "type": "Option", "optionId": 1, "links": {"output": "roll"}},
                         {"id": "roll", "type": "Roll", "neededSixArts": [["礼", 30]],
                          "links": {"successOutput": "won", "failOutput": "lost"}},
                         {"id": "won", "type": "Result", "title": "成", "links": {"output": "end"}},
                         {"id": "lost", "type": "Result", "title": "败", "links": {"output": "end"}})");
  ASSERT_TRUE(session.SelectOption(session.Options()[0], 0));
  ASSERT_EQ(session.Phase(), Phase::WaitingForRoll);
  const auto* roll = dynamic_cast<const GameEventRollNode*>(session.CurrentNode());
  GameEventRollState& state = instance->RollState();
  const std::int64_t version = state.Version();
  EXPECT_FALSE(session.FinishRoll(roll, version, session.Revision())) << "no face yet";
  GameEventManager& events = GameEventManager::Instance();
  EXPECT_FALSE(events.TryBuyReroll(instance, roll, version)) << "nothing thrown yet";
  ASSERT_TRUE(state.TryStartAttempt(roll, version));
  // The faces -10 and 100 lie far to either side of the 30 asked of 礼, so the first throw loses
  // and the second wins.
  ASSERT_TRUE(events.CommitRoll(instance, roll, -10, version));
  EXPECT_FALSE(state.LastResult().Success);
  // The player pays for another throw, and only a held price buys it.
  ItemManager& items = ItemManager::Instance();
  const cfg::ItemPrice price = GlobalDefines::重新Roll点消耗;
  // Empties the purse of the price item, so that the refusal below comes from the lack of it
  // alone.
  items.TryRemoveItem(price.ItemId, items.GetCount(price.ItemId));
  EXPECT_FALSE(events.TryBuyReroll(instance, roll, version));
  EXPECT_TRUE(state.IsCompleted());
  items.AddItem(price.ItemId, price.Count);
  ASSERT_TRUE(events.TryBuyReroll(instance, roll, version));
  EXPECT_EQ(items.GetCount(price.ItemId), 0);
  // The bought throw is committed without another TryStartAttempt and under the version read
  // before the first throw.
  ASSERT_TRUE(events.CommitRoll(instance, roll, 100, version));
  // With the price in hand again, only the won result can be the reason for the refusal, and
  // nothing may be taken for it.
  items.AddItem(price.ItemId, price.Count);
  EXPECT_FALSE(events.TryBuyReroll(instance, roll, version)) << "a won throw is not thrown again";
  EXPECT_EQ(items.GetCount(price.ItemId), price.Count);
  ASSERT_TRUE(session.FinishRoll(roll, version, session.Revision()));
  ASSERT_EQ(session.Phase(), Phase::ConfirmingResult);
  EXPECT_EQ(dynamic_cast<const GameEventResultNode*>(session.CurrentNode())->title, "成");
  EXPECT_TRUE(instance->RollSuccess());
}

TEST_F(SuddenSessionTest, AConditionThatFailsKeepsTheOptionClosed) {
  GameEventSuddenSession& session =
      Start(R"(["a", "b"])",
            R"({"id": "a", "type": "Option", "optionId": 1, "links": {"output": "end", "judgmentCondition": "never"}},
         {"id": "never", "type": "KeyExists", "key": "RoleId4"},
         {"id": "b", "type": "Option", "optionId": 2, "links": {"output": "end"}})");
  // Nothing in this graph fills RoleId4, so the condition is false. Refusing the option is no
  // fault: the session stays at its choices, and "b", which has no condition, remains open.
  EXPECT_FALSE(session.CanSelect(session.Options()[0]));
  EXPECT_FALSE(session.SelectOption(session.Options()[0], 0));
  EXPECT_EQ(session.Phase(), Phase::ChoosingOption);
  EXPECT_TRUE(session.CanSelect(session.Options()[1]));
}

TEST_F(SuddenSessionTest, AfterALoadTheEventStartsAgainAtItsOptionsWithWhatWasDoneKept) {
  GameEventSuddenSession& session = Start(
      R"(["a"])",
      R"({"id": "a", "type": "Option", "optionId": 7, "optionDesc": "且慢", "links": {"output": "end", "modify": "coin"}})");
  const int before = copper();
  ASSERT_TRUE(session.SelectOption(session.Options()[0], 0));
  // The instance is found again by its id after the load, not through the old pointer.
  const std::int32_t id = instance->InstanceId();
  GameEventManager& events = GameEventManager::Instance();
  msg::GameMainData root;
  events.Save(root);
  msg::GameMainData read;
  // Going through bytes keeps only what the message really serializes.
  ASSERT_TRUE(read.ParseFromString(root.SerializeAsString()));
  events.Load(read);

  GameEventInstance* loaded = events.GetInstance(id);
  ASSERT_NE(loaded, nullptr);
  GameEventSuddenSession& again = GameEventSuddenSession::GetOrCreate(loaded, events.repository().GetEntry(991));
  // The session was waiting for a confirmation when saved; that step is not kept, but the chosen
  // option's id is. The 10 copper is neither taken back nor paid twice by the load.
  EXPECT_EQ(again.Phase(), Phase::ChoosingOption);
  EXPECT_EQ(loaded->OptionId(), 7);
  EXPECT_EQ(copper(), before + 10);
}

}  // namespace
}  // namespace qelmara

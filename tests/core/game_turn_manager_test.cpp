/*
 * The fixture is the only participant of the turn and also supplies the host's callbacks. Each
 * step is noted with the turn number at that moment, so the trace shows both the order and where
 * the year changes.
 */
#include "core/turn/game_turn_manager.h"

#include <gmock/gmock.h>

#include "core/event_manager.h"
#include "core/turn/turn_presentation_batch.h"

namespace qelmara {
namespace {

class Year : public testing::Test, public IGameTurn {
 protected:
  Year() {
    turns.Init({this});
    turns.SetTurn(1);
    turns.host() = {[this] { Note("curtain"); }, [this] { Note("brief"); }, [this] { Note("save"); }};
  }

  void Note(const char* step) { trace += fmt::format("{}{} ", step, CurrentTurn()); }
  void Refresh() {
    // Both calls use the same owner and key, so the refreshes put off during a turn become one,
    // which runs after the last event.
    TurnPresentationBatch::RunOrDefer(this, "all", [this] { Note("refresh"); });
  }

  void GameTurnEnd() override {
    Note("end");
    Refresh();
    if (fails) throw std::runtime_error("broken");
  }
  void GameTurnStart() override {
    Note("start");
    Refresh();
  }

  GameTurnManager& turns = GameTurnManager::Instance();
  const Subscription listening = Subscribe<GameTurnEvent>([this](const GameTurnEvent&) { Note("event"); });
  std::string trace;
  bool fails = false;
};

TEST_F(Year, RunsInOrderAndRefreshesOnceBeforeTheSave) {
  turns.NextTurn();
  EXPECT_EQ(trace, "curtain1 brief1 end1 event1 start2 event2 refresh2 save2 ");
}

TEST_F(Year, AFailingStepStillRefreshesButSavesNothing) {
  fails = true;
  EXPECT_THROW(turns.NextTurn(), std::runtime_error);
  // The put-off refresh runs before the exception reaches the caller, and the year stays at 1.
  EXPECT_EQ(trace, "curtain1 brief1 end1 refresh1 ");
  EXPECT_FALSE(turns.isAdvancing());
}

}  // namespace
}  // namespace qelmara

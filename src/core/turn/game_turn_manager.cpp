/*
 * Advances the year in two halves around the raised counter, publishes an event after each half
 * and then saves. It also writes the counter to the save data and reads it back.
 */
#include "core/turn/game_turn_manager.h"

#include <algorithm>

#include "base/rounding.h"
#include "base/scope_exit.h"
#include "core/event_manager.h"
#include "core/turn/turn_presentation_batch.h"
#include "messages/save/main.h"

namespace qelmara {

void GameTurnManager::SetTurn(int turn) { currentTurn_ = std::max(turn, 0); }

void GameTurnManager::NextTurn() {
  // A function of its own, so that its batch has flushed and isAdvancing_ is false again before
  // the save starts.
  RunYear();
  Invoke(host_.saveCurrentSlot);
}

void GameTurnManager::RunYear() {
  // Declared before the scope guard and so destroyed after it: the deferred refreshes run when
  // isAdvancing_ is already false, even if a step threw.
  const auto batch = TurnPresentationBatch::Begin();
  isAdvancing_ = true;
  const ScopeExit advanced([this] { isAdvancing_ = false; });

  Invoke(host_.playTurnAnimation);
  Invoke(host_.beginNewYearBrief);
  for (IGameTurn* manager : gameTurnList_) manager->GameTurnEnd();
  Publish(GameTurnEvent{GameTurnEvent::EventType::GameTurnEnd});

  // Raised between the halves, so the closing steps read the old year and the opening steps the
  // new one.
  currentTurn_ = SaturatingAdd(currentTurn_, 1);
  for (IGameTurn* manager : gameTurnList_) manager->GameTurnStart();
  Publish(GameTurnEvent{GameTurnEvent::EventType::GameTurnStart});
}

void GameTurnManager::Save(msg::GameMainData& data) { data.mutable_game_turn_module()->set_turn_index(currentTurn_); }

void GameTurnManager::Load(msg::GameMainData& data) { currentTurn_ = data.game_turn_module().turn_index(); }

}  // namespace qelmara

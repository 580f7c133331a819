/*
 * Holds the current map state and passes updates and editor commands to the object registered for
 * it. State changes go through SwitchState, which runs the old state's OnExit before the new one's
 * OnEnter.
 */
#include "gameplay/map/state/map_state_controller.h"

namespace qelmara {

void MapStateController::SetStates(std::span<IMapState* const> states) {
  // This must precede the clear, while the old state can still be found for its OnExit.
  SwitchState(MapState::None);
  statesMap_.clear();
  for (IMapState* state : states) statesMap_[state->mapState()] = state;
}

void MapStateController::Update() {
  if (auto* state = current()) state->OnUpdate();
}

void MapStateController::SwitchState(MapState state, const MapStateParam& param) {
  if (auto* left = current()) left->OnExit();
  // Set between the two calls, so OnExit still sees the old state as current and OnEnter already
  // sees the new one.
  currentState_ = state;
  if (auto* entered = current()) entered->OnEnter(param);
}

void MapStateController::ChangeState2Place(int buildId, BuildUnitId parentNodeUnitId) {
  ChangeState(MapState::Place, {.placeBuildId = buildId, .parentNodeUnitId = parentNodeUnitId});
}

void MapStateController::EditorRevert() {
  if (auto* state = editor()) state->Revert();
}

void MapStateController::EditorPlace() {
  if (auto* state = editor()) state->Place();
}

void MapStateController::EditorDelete() {
  if (auto* state = editor()) state->Delete();
}

void MapStateController::EditorStore() {
  if (auto* state = editor()) state->Store();
}

void MapStateController::ChangeState(MapState state, const MapStateParam& param) {
  if (currentState_ != state) SwitchState(state, param);
}

// Null when nothing is registered for the state, so callers check before use.
IMapState* MapStateController::current() const {
  const auto found = statesMap_.find(currentState_);
  return found != statesMap_.end() ? found->second : nullptr;
}

}  // namespace qelmara

#pragma once

#include <map>
#include <span>

#include "core/singleton.h"
#include "gameplay/map/state/map_state.h"

namespace qelmara {

// What a touch on the map does at the moment. The states belong to the map's scene; without one they do nothing.
class MapStateController : public Singleton<MapStateController> {
 public:
  // Leaves the current state for None first. The states must last until they are replaced.
  void SetStates(std::span<IMapState* const> states);

  MapState GetCurMapState() const { return currentState_; }
  void Update();

  // Each does nothing when its state is the current one.
  void ChangeState2Normal() { ChangeState(MapState::Normal, {}); }
  void ChangeState2Editor(Cell cell) { ChangeState(MapState::Editor, {.editorPos = cell}); }
  void ChangeState2Place(int buildId, BuildUnitId parentNodeUnitId);
  void ChangeState2BuildLane() { ChangeState(MapState::BuildLane, {}); }

  // Each does nothing outside the Editor state.
  void EditorRevert();
  void EditorPlace();
  void EditorDelete();
  void EditorStore();

 private:
  void SwitchState(MapState state, const MapStateParam& param = {});
  void ChangeState(MapState state, const MapStateParam& param);
  IMapState* current() const;
  IEditorMapState* editor() const { return dynamic_cast<IEditorMapState*>(current()); }

  std::map<MapState, IMapState*> statesMap_;
  MapState currentState_ = MapState::None;
};

}  // namespace qelmara

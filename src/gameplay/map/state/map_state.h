#pragma once

#include "base/cell.h"
#include "base/ids.h"

namespace qelmara {

enum class MapState { None, Normal, Editor, Place, BuildLane };

struct MapStateParam {
  int placeBuildId = 0;
  BuildUnitId parentNodeUnitId = 0;
  Cell editorPos{};
};

// One way of handling touches on the map.
class IMapState {
 public:
  virtual MapState mapState() const = 0;
  virtual void OnEnter(const MapStateParam& param) = 0;
  virtual void OnExit() = 0;
  virtual void OnUpdate() = 0;

 protected:
  ~IMapState() = default;
};

// The state in which a building is lifted, with the toolbar's commands on it.
class IEditorMapState : public IMapState {
 public:
  MapState mapState() const final { return MapState::Editor; }
  virtual void Revert() = 0;
  virtual void Place() = 0;
  virtual void Delete() = 0;
  virtual void Store() = 0;

 protected:
  ~IEditorMapState() = default;
};

}  // namespace qelmara

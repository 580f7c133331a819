#pragma once

#include "gameplay/map/state/map_state.h"
#include "ui/map/states/still_tap.h"

namespace qelmara {

class MapScene;

// Aims a new building at a cell. The overlay's button builds it.
class PlaceMapState final : public IMapState {
 public:
  explicit PlaceMapState(MapScene& scene) : scene_(scene) {}

  MapState mapState() const override { return MapState::Place; }
  void OnEnter(const MapStateParam& param) override;
  void OnExit() override;
  void OnUpdate() override;

 private:
  void Aim(Cell cell);

  MapScene& scene_;
  StillTap tap_;
};

}  // namespace qelmara

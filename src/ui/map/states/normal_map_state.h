#pragma once

#include <optional>

#include "base/geometry.h"
#include "gameplay/map/map_state.h"

namespace qelmara {

class MapScene;

// A tap opens a building; a long press lifts one of the player's own.
class NormalMapState final : public IMapState {
 public:
  explicit NormalMapState(MapScene& scene) : scene_(scene) {}

  MapState mapState() const override { return MapState::Normal; }
  void OnEnter(const MapStateParam&) override {}
  void OnExit() override { EndPress(); }
  void OnUpdate() override;

 private:
  struct Press {
    Vec2 pointer;
    Cell cell;
    float seconds = 0;
  };

  void BeginPress();
  void HoldPress();
  void ReleasePress();
  void EndPress();

  MapScene& scene_;
  std::optional<Press> press_;
};

}  // namespace qelmara

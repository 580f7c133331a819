#pragma once

#include <optional>

#include "base/geometry.h"
#include "gameplay/map/state/map_state.h"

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
  static constexpr float longPressDelay = 0.3f;
  static constexpr float invokeEditTime = 0.5f;     // Counted from the end of the delay.
  static constexpr float moveCancelThreshold = 20;  // Screen pixels.

  struct Press {
    Vec2 lastPointer;
    Cell pressGridPos;
    float pressedTime = 0;

    bool isLongPress() const { return pressedTime >= longPressDelay; }
  };

  void BeginPress();
  void HoldPress();
  void ReleasePress();
  void EndPress();

  MapScene& scene_;
  std::optional<Press> press_;
};

}  // namespace qelmara

#pragma once

#include "base/signal.h"
#include "gameplay/map/state/map_state.h"

namespace qelmara {

class MapScene;

// Shows the price boxes on the cells round the estate.
class BuyLandMapState final : public IMapState {
 public:
  explicit BuyLandMapState(MapScene& scene) : scene_(scene) {}

  MapState mapState() const override { return MapState::BuildLane; }
  void OnEnter(const MapStateParam& param) override;
  void OnExit() override;
  void OnUpdate() override {}

 private:
  MapScene& scene_;
  Subscription purchases_;
};

}  // namespace qelmara

#pragma once

#include <optional>

#include "gameplay/map/map_manager.h"
#include "gameplay/map/state/map_state.h"
#include "ui/map/states/still_tap.h"

namespace qelmara {

class MapScene;

// Lifts one of the player's buildings at a time, to move, mirror, demolish or store it.
class EditorMapState final : public IEditorMapState {
 public:
  explicit EditorMapState(MapScene& scene) : scene_(scene) {}

  void OnEnter(const MapStateParam& param) override;
  void OnExit() override;
  void OnUpdate() override;

  void Revert() override;
  void Place() override;
  void Delete() override;
  void Store() override;

 private:
  struct Lifted {
    BuildUnitId unitId;
    int extractBuildId;
    BuildUnitId extractMovingAncillaryUnitId;  // The unit id for that kind of building, and 0 for the others.
    BuildUnitId extractMovingIndustryNodeUnitId;
    Cell extractOriginPos;
    Cell extractTargetPos;
  };

  void PickUp(Cell cell);
  void Aim(Cell target);
  Refusal TargetBlockReason() const;
  void ConfirmDelete(BuildUnitId unitId);
  void StopExtracting();

  MapScene& scene_;
  StillTap tap_;
  std::optional<Lifted> lifted_;
};

}  // namespace qelmara

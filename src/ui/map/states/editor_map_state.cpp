/*
 * Runs the editing of one lifted building at a time. PickUp clears the building from the map and
 * shows the preview in its place, and later taps only move the preview's target. The building's
 * record keeps its old cell until Place sends the change, so Revert just redraws that cell. Place,
 * Delete, Store and Revert all end in StopExtracting once they succeed, after which the next tap
 * can lift another building.
 */
#include "ui/map/states/editor_map_state.h"

#include "core/notify/notify_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/map/map_protocol.h"
#include "ui/map/map_scene.h"
#include "ui/map/map_screens.h"

namespace qelmara {

void EditorMapState::OnEnter(const MapStateParam& param) {
  MapScreens::ShowOverlay();
  MapScreens::SetLaneBuyActive(true);
  PickUp(param.editorPos);
}

void EditorMapState::OnExit() {
  // Comes before the overlay closes, because StopExtracting still has to reset the overlay's
  // layout and grid.
  Revert();
  MapScreens::CloseOverlay();
}

void EditorMapState::OnUpdate() {
  if (const auto cell = tap_.Poll()) lifted_ ? Aim(*cell) : PickUp(*cell);
  if (lifted_) MapScreens::RefreshLayout();
}

void EditorMapState::Revert() {
  if (!lifted_) return;
  MapDrawer::SyncBuildCell(lifted_->extractOriginPos);
  StopExtracting();
}

void EditorMapState::Place() {
  if (!lifted_) return;
  // A refused target leaves the building lifted, so the player can aim again.
  if (const auto reason = TargetBlockReason()) return ShowTips(*reason);
  // Sent even when the target is the original cell, so a building can be mirrored without being
  // moved.
  MapProtocol::ChangeBuildPos(lifted_->extractOriginPos, lifted_->extractTargetPos, scene_.layoutRender().flipX());
  StopExtracting();
}

void EditorMapState::Delete() {
  if (!lifted_) return;
  NotifyManager::Instance().Notify("请问是否摧毁该建筑", [this, scene = &scene_, unitId = lifted_->unitId] {
    if (MapScene::Current() == scene) ConfirmDelete(unitId);  // The dialog may outlive the map.
  });
}

void EditorMapState::Store() {
  if (lifted_ && MapProtocol::StoreBuildByPlayerEdit(lifted_->extractOriginPos)) StopExtracting();
}

void EditorMapState::PickUp(Cell cell) {
  // This check has to pass before the building is looked up, as the result of GetBuild is
  // dereferenced without a null test.
  if (!MapManager::Instance().CanEnterEditorAt(cell)) return;
  const BuildBasic& build = *BuildManager::Instance().GetBuild(cell);
  const auto idIf = [&](cfg::BuildType type) { return build.buildType() == type ? build.unitId() : 0; };
  lifted_ = Lifted{
      build.unitId(), build.buildId(), idIf(cfg::BuildType::原料建筑), idIf(cfg::BuildType::产业节点), cell, cell};

  MapScreens::SetLayoutActive(true);
  MapDrawer::ClearBuild(build);
  MapBuildLayoutRender& preview = scene_.layoutRender();
  preview.SetActive(true);
  preview.ShowBuild(build.buildId());
  preview.SetFlipX(build.flipX());
  if (lifted_->extractMovingAncillaryUnitId != 0 || lifted_->extractMovingIndustryNodeUnitId != 0) {
    MapScreens::ShowBuildableGrid(build.buildId(), 0, cell, lifted_->extractMovingAncillaryUnitId,
                                  lifted_->extractMovingIndustryNodeUnitId);
  } else {
    MapScreens::ClearBuildableGrid();
  }
  Aim(cell);
}

// Needs a lifted building, which is why PickUp fills lifted_ before it aims.
void EditorMapState::Aim(Cell target) {
  lifted_->extractTargetPos = target;
  MapBuildLayoutRender& preview = scene_.layoutRender();
  preview.SetPos(target);
  preview.SetCanBuild(!TargetBlockReason());
  scene_.cameraMovement().MoveToPositionWithZoom(preview.position());
}

Refusal EditorMapState::TargetBlockReason() const {
  // The original cell is accepted without asking the map, so the building can be put back where it
  // came from.
  if (lifted_->extractTargetPos == lifted_->extractOriginPos) return std::nullopt;
  return MapManager::Instance().GetBuildBlockReason(lifted_->extractBuildId, lifted_->extractTargetPos,
                                                    lifted_->extractMovingAncillaryUnitId,
                                                    lifted_->extractMovingIndustryNodeUnitId);
}

void EditorMapState::ConfirmDelete(BuildUnitId unitId) {
  // The answer may come after the building was put down or another was lifted, so it counts only
  // for the unit that was asked about.
  if (!lifted_ || lifted_->unitId != unitId) return;
  MapProtocol::DeleteBuildByPlayerEdit(lifted_->extractOriginPos) ? StopExtracting() : Revert();
}

void EditorMapState::StopExtracting() {
  lifted_.reset();
  scene_.layoutRender().SetActive(false);
  MapScreens::SetLayoutActive(false);
  MapScreens::ClearBuildableGrid();
}

}  // namespace qelmara

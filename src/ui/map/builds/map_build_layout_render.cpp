/*
 * Draws the preview of a building and its marker into one sprite layer, anew in each Update while
 * active. SetActive resets the state, ShowBuild then chooses the picture, and SetPos the cell and
 * the marker.
 */
#include "ui/map/builds/map_build_layout_render.h"

#include <cmath>

#include "base/routines/frame_clock.h"
#include "gameplay/buildings/config_utils.h"
#include "gameplay/map/map_manager.h"
#include "ui/map/builds/map_resource_explorer.h"

namespace qelmara {
namespace {

enum : engine::SpriteLayer::Key { kMarkerKey, kArtKey };  // Drawn in this order.

constexpr float kFloatHeight = 0.3f;
constexpr float kFloatSecondsEachWay = 1;

}  // namespace

void MapBuildLayoutRender::SetActive(bool active) {
  active_ = active;
  layer_.Clear();
  if (!active) return;
  art_ = {};
  curBuildId_ = kNoBuild;
  curParentNodeUnitId_ = 0;
  curPos_ = GlobalDefines::NONE_TILE_POS;
}

void MapBuildLayoutRender::ShowBuild(int buildId, bool floating) {
  // An unknown building leaves the preview as it was.
  if (ConfigUtils::GetBuildMainCfg(buildId) == nullptr) return;
  curBuildId_ = buildId;
  art_ = MapResourceExplorer::GetBuildSprite(buildId);
  floating_ = floating;
  floatSeconds_ = 0;
}

void MapBuildLayoutRender::SetPos(Cell cell) {
  curPos_ = cell;
  // The check uses the current building, so ShowBuild has to come before SetPos.
  SetCanBuild(MapManager::Instance().CheckPosCanPlaceBuild(curBuildId_, cell));
}

void MapBuildLayoutRender::SetCanBuild(bool canBuild) {
  marker_ = engine::Bitmap::Load(canBuild ? "Assets/ABs/Tile/Marker/layout_pass.png"
                                          : "Assets/ABs/Tile/Marker/layout_fail.png");
}

void MapBuildLayoutRender::Update() {
  if (!active_) return;
  if (floating_) floatSeconds_ += FrameClock::deltaTime();
  // The remainder by 2 makes a triangle wave: the lift is 0 at 0 s, 0.15 at 0.5 s, 0.3 at 1 s and
  // 0 again at 2 s. Without floating the time stays 0, and so does the lift.
  const float lift = kFloatHeight * std::abs(std::remainder(floatSeconds_ / kFloatSecondsEachWay, 2.0f));
  layer_.Set(kMarkerKey, {marker_, CellSquare(curPos_), {}});
  layer_.Set(kArtKey, {art_, MapResourceExplorer::GetBuildArea(position() + Vec2{0, lift}), {}, flipX_});
}

}  // namespace qelmara

/*
 * Repaints buildings and borders on a canvas from what the managers hold. The canvas is the only
 * state: SetCanvas must supply one first, and until then drawing calls do nothing beyond a warning
 * in some of them. Buildings all pass through the DrawBuild overload that takes a cell, which
 * picks the layer, while estates pass through DrawBorder.
 */
#include "gameplay/map/map_drawer.h"

#include "base/diagnostics/log.h"
#include "base/game_reset.h"
#include "config/tables/tb_build_main.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/ground/map_build_terrain.h"

namespace qelmara {
namespace {

// Borrowed, not owned: it must outlive its use here or be replaced through SetCanvas. The callback
// below sets it back to null.
IMapCanvas* canvas = nullptr;
const ForgetWithGame forget([] { canvas = nullptr; });

// An id with no table row counts as Surface, because IsBridgeBuild is false for it.
BuildLayer LayerOf(int buildId) {
  return MapBuildTerrain::IsBridgeBuild(buildId) ? BuildLayer::Bridge : BuildLayer::Surface;
}

// The picture and its layer come from the avatar id, whereas ClearBuild finds the layer from
// buildId, so both ids must belong to the same layer.
void Draw(const BuildBasic* build) {
  if (build != nullptr) MapDrawer::DrawBuild(build->pos(), build->GetAvatarBuildID(), build->level(), build->flipX());
}

}  // namespace

void MapDrawer::SetCanvas(IMapCanvas* newCanvas) { canvas = newCanvas; }

void MapDrawer::DrawAll() {
  if (canvas == nullptr) return;
  RebuildBuildLayers();
  RebuildAllBorders();
}

void MapDrawer::RebuildBuildLayers() {
  if (canvas == nullptr) return LogWarning("主场景未加载，无法绘制建筑");
  // Cleared first, since the loop only paints buildings that exist and would leave the tiles of
  // removed ones behind.
  canvas->ClearBuildTiles();
  for (const BuildBasic* build : BuildManager::Instance().buildInfoComponent().GetBuilds()) Draw(build);
}

void MapDrawer::RebuildAllBorders() {
  if (canvas == nullptr) return;
  for (const Family* family : FamilyManager::Instance().GetFamilies()) DrawFamily(family);
}

// A family without land is skipped, not wiped. An old border is removed by DrawBorder or
// ClearBorder.
void MapDrawer::DrawFamily(const Family* family) {
  if (canvas != nullptr && family != nullptr && family->HoldsLand()) DrawBorder(family->familyId(), family->posList());
}

void MapDrawer::DrawBorder(FamilyId familyId, std::span<const Cell> cells) {
  if (canvas == nullptr) return LogWarning("主场景未加载，无法绘制世界");
  const Family* family = FamilyManager::Instance().GetFamily(familyId);
  if (family == nullptr || !family->HoldsLand()) return ClearBorder(familyId);
  canvas->DrawBorder(familyId, cells, family->borderColor());
}

void MapDrawer::ClearBorder(FamilyId familyId) {
  if (canvas != nullptr) canvas->ClearBorder(familyId);
}

// Clears both layers before drawing, so it suits a building that was added, changed or removed:
// whatever the manager now holds at the cell is what remains.
void MapDrawer::SyncBuildCell(Cell cell) {
  if (canvas == nullptr) return;
  canvas->ClearTileAt(BuildLayer::Surface, cell);
  canvas->ClearTileAt(BuildLayer::Bridge, cell);
  Draw(BuildManager::Instance().GetSurfaceBuild(cell));
  Draw(BuildManager::Instance().GetBridgeBuild(cell));
}

void MapDrawer::DrawBuild(BuildUnitId unitId) { Draw(BuildManager::Instance().GetBuild(unitId)); }

void MapDrawer::DrawBuild(Cell cell, int artId, int level, bool flipX) {
  // An art id that is missing from the building table is skipped without a message.
  if (canvas == nullptr || Table<cfg::TbBuildMain>().GetOrDefault(artId) == nullptr) return;
  canvas->SetBuildTile(LayerOf(artId), cell, artId, level, flipX);
}

void MapDrawer::ClearBuild(const BuildBasic& build) {
  if (canvas != nullptr) canvas->ClearTileAt(LayerOf(build.buildId()), build.pos());
}

}  // namespace qelmara

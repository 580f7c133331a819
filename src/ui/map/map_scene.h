#pragma once

#include <memory>

#include "gameplay/map/map_drawer.h"
#include "ui/map/builds/map_build_layout_render.h"
#include "ui/map/camera/camera_movement_x.h"
#include "ui/map/hex_tile_grid.h"
#include "ui/map/terrain_view.h"
#include "ui/map/tile_border_grid.h"

namespace qelmara {

// The map on screen, with its camera and its touch handling. Whoever loads a game owns one until the game is left.
// It shows only the terrain until MapDrawer draws, and takes no taps until the Normal state is entered.
class MapScene final : private IMapCanvas {
 public:
  // The terrain must be loaded.
  MapScene();
  ~MapScene();
  // Null while there is none.
  static MapScene* Current();

  CameraMovementX& cameraMovement() { return cameraMovement_; }
  MapBuildLayoutRender& layoutRender() { return layoutRender_; }
  // The cells that can be bought or built on.
  HexTileGrid& hexTileBuyGrid() { return hexTileBuyGrid_; }
  void SwitchHexGrid() { hexTileGrid_.SetActive(!hexTileGrid_.isActive()); }

  // The picture of the cell's building, or else of its bridge. Null when none is drawn, or none stands there.
  const engine::WorldSprite* TryGetBuildTileAt(Cell cell) const;

 private:
  struct States;

  void SetBuildTile(BuildLayer layer, Cell cell, int artId, int level, bool flipX) override;
  void ClearTileAt(BuildLayer layer, Cell cell) override;
  void ClearBuildTiles() override;
  void DrawBorder(FamilyId familyId, std::span<const Cell> cells, Color color) override;
  void ClearBorder(FamilyId familyId) override { borderGrid_.ClearBorder(familyId); }

  engine::SpriteLayer& TilesOf(BuildLayer layer) { return layer == BuildLayer::Bridge ? bridgeMap_ : buildMap_; }
  void LateUpdate();

  TerrainView terrain_;
  TileBorderGrid borderGrid_;
  HexTileGrid hexTileGrid_{"Assets/ABs/Tile/Marker/grid_cell.png"};
  HexTileGrid hexTileBuyGrid_{"Assets/ABs/Tile/Marker/candidate_cell.png"};
  engine::SpriteLayer bridgeMap_{kBridgeLayer};
  engine::SpriteLayer buildMap_{kBuildLayer};
  MapBuildLayoutRender layoutRender_;
  CameraMovementX cameraMovement_;
  std::unique_ptr<States> states_;
  Subscription lateUpdate_;
  Subscription yearlyRedraw_;
};

}  // namespace qelmara

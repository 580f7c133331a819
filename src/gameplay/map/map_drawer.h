#pragma once

#include <optional>
#include <span>

#include "base/cell.h"
#include "base/color.h"
#include "base/ids.h"

namespace qelmara {

class BuildBasic;
class Family;

// Bridges have a layer of their own, so that a building can stand on one.
enum class BuildLayer { Surface, Bridge };

// The picture of the map, as the rules need it.
class IMapCanvas {
 public:
  virtual void SetBuildTile(BuildLayer layer, Cell cell, int artId, int level, bool flipX) = 0;
  virtual void ClearTileAt(BuildLayer layer, Cell cell) = 0;
  virtual void ClearBuildTiles() = 0;
  virtual void DrawBorder(FamilyId familyId, std::span<const Cell> cells, Color color) = 0;
  virtual void ClearBorder(FamilyId familyId) = 0;

 protected:
  ~IMapCanvas() = default;
};

// Replays buildings and estates onto the canvas. Without a canvas nothing is drawn.
class MapDrawer {
 public:
  static void SetCanvas(IMapCanvas* canvas);

  static void DrawAll();
  static void RebuildBuildLayers();
  static void RebuildAllBorders();

  static void DrawFamily(const Family* family);
  // Clears the border of a family that is gone or has no estate.
  static void DrawBorder(FamilyId familyId, std::span<const Cell> cells);
  static void ClearBorder(FamilyId familyId);

  static void SyncBuildCell(Cell cell);
  static void DrawBuild(BuildUnitId unitId);
  static void DrawBuild(Cell cell, int artId, int level, bool flipX);
  // Takes the building out of the picture only, as while it is lifted.
  static void ClearBuild(const BuildBasic& build);
};

}  // namespace qelmara

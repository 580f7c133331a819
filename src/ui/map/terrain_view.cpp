#include "ui/map/terrain_view.h"

#include <fmt/format.h>

#include "base/rounding.h"
#include "ui/map/tile_map_utils.h"

namespace qelmara {
namespace {

// These follow content/art/map/. Lengths are in world units.
constexpr float kSheetSide = 3;
constexpr float kSheetBleed = 2.0f / 128;
constexpr float kScenerySide = 2.4f;
constexpr float kSceneryFoot = 0.6f;
constexpr int kSceneryVariants = 6;
constexpr const char* kGroundNames[] = {"Grass", "Plain", "Ice", "Snow", "Desert"};
constexpr const char* kSceneryNames[] = {"", "Pond", "Tree", "Mountain", "Rock"};

// How far a grove or a rock stands from the middle of its cell, so that no rows show.
constexpr float kSceneryShift = 0.08f;

// A block of columns and rows, ends included.
struct Block {
  // The places of a lattice that lie within `margin` of an area, from (0, 0) up to `last`.
  static Block Around(const Rect& area, float margin, Vec2 pitch, Cell last) {
    return {
        {std::max(0, FloorToInt((area.x - margin) / pitch.x)), std::max(0, FloorToInt((area.y - margin) / pitch.y))},
        {std::min(last.x, FloorToInt((area.xMax() + margin) / pitch.x)),
         std::min(last.y, FloorToInt((area.yMax() + margin) / pitch.y))}};
  }

  bool Contains(Cell place) const {
    return place.x >= first.x && place.x <= last.x && place.y >= first.y && place.y <= last.y;
  }

  Cell first;
  Cell last;
};

void DropOutside(const Block& block, std::unordered_set<Cell>& held, engine::SpriteLayer& layer) {
  std::erase_if(held, [&](Cell place) {
    if (block.Contains(place)) return false;
    layer.Remove(KeyOf(place));
    return true;
  });
}

Rect SheetArea(Cell sheet) {
  constexpr float kSide = kSheetSide + 2 * kSheetBleed;
  return {sheet.x * kSheetSide - kSheetBleed, sheet.y * kSheetSide - kSheetBleed, kSide, kSide};
}

// Fixed for a cell, so that it always looks the same.
int Variation(Cell cell, int count) { return static_cast<int>(std::hash<Cell>()(cell) / 97 % count); }

}  // namespace

void TerrainView::Follow(const Rect& view) {
  FollowWithSheets(view);
  FollowWithScenery(view);
}

void TerrainView::SetCovered(Cell cell, bool covered) {
  if (covered) {
    covered_.insert(cell);
    sceneryLayer_.Remove(KeyOf(cell));
  } else if (covered_.erase(cell) > 0 && sceneryCells_.contains(cell)) {
    DrawScenery(cell);
  }
}

void TerrainView::UncoverAll() {
  covered_.clear();
  for (const Cell cell : sceneryCells_) DrawScenery(cell);
}

void TerrainView::FollowWithSheets(const Rect& view) {
  const Vec2 corner = HexMetrics::CellToWorld({ground_.width() - 1, ground_.height() - 1});
  const Cell lastSheet{FloorToInt(corner.x / kSheetSide), FloorToInt(corner.y / kSheetSide)};
  const Block near = Block::Around(view, kSheetSide / 2, {kSheetSide, kSheetSide}, lastSheet);
  DropOutside(near, sheets_, sheetLayer_);

  // Sheets that are not in sight yet load one a frame, so that a pan does not meet a whole column at once.
  bool mayLoadAhead = true;
  for (Cell sheet = near.first; sheet.y <= near.last.y; ++sheet.y) {
    for (sheet.x = near.first.x; sheet.x <= near.last.x; ++sheet.x) {
      if (sheets_.contains(sheet) || !(mayLoadAhead || SheetArea(sheet).Overlaps(view))) continue;
      mayLoadAhead = false;
      sheets_.insert(sheet);
      const std::string address = fmt::format("Assets/ABs/Tile/Ground/Ground_{}_{}.png", sheet.x, sheet.y);
      sheetLayer_.Set(KeyOf(sheet), {engine::Bitmap::Load(address), SheetArea(sheet), {}});
    }
  }
}

void TerrainView::FollowWithScenery(const Rect& view) {
  const Block near = Block::Around(view, kScenerySide - kSceneryFoot, {HexMetrics::kCellWidth, HexMetrics::kRowPitch},
                                   {ground_.width() - 1, ground_.height() - 1});
  DropOutside(near, sceneryCells_, sceneryLayer_);
  for (Cell cell = near.first; cell.y <= near.last.y; ++cell.y) {
    for (cell.x = near.first.x; cell.x <= near.last.x; ++cell.x) {
      if (sceneryCells_.insert(cell).second) DrawScenery(cell);
    }
  }
}

void TerrainView::DrawScenery(Cell cell) {
  const GroundTile& tile = *ground_.GetTile(cell);
  if (tile.subType == GroundTile::SubType::Normal || ground_.IsFlatWater(cell) || covered_.contains(cell)) return;

  const std::string address =
      fmt::format("Assets/ABs/Tile/Scenery/{}_{}_{}.png", kSceneryNames[static_cast<int>(tile.subType)],
                  kGroundNames[static_cast<int>(tile.groundType)], Variation(cell, kSceneryVariants));
  const Vec2 foot = HexMetrics::CellToWorld(cell) + Vec2{0, kSceneryShift * (Variation(cell, 5) - 2) / 2};
  sceneryLayer_.Set(KeyOf(cell),
                    {.picture = engine::Bitmap::Load(address),
                     .area = {foot.x - kScenerySide / 2, foot.y - kSceneryFoot, kScenerySide, kScenerySide},
                     .tint = {},
                     .mirrored = TileMapUtils::GetSeededRandomValue(cell, 2) == 0,
                     .depth = foot.y});
}

}  // namespace qelmara

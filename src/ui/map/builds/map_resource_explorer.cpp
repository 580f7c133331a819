/*
 * Finds a building's picture through its table row for a level, and works out where the picture
 * lies in the world. A missing row and a missing sprite are logged separately.
 */
#include "ui/map/builds/map_resource_explorer.h"

#include "base/diagnostics/log.h"
#include "config/tables/tb_building.h"
#include "engine/assets/atlas.h"

namespace qelmara {
namespace {

constexpr char kAtlas[] = "Tile/Palette/Build";

// In the pictures' own pixels.
constexpr float kPixelsPerUnit = 200;
// The pictures are square.
constexpr float kSide = 256;
// The cell's centre lies below the picture's middle, which leaves more room above for the
// building.
constexpr float kCenterAboveBottom = 100;

}  // namespace

engine::Sprite MapResourceExplorer::GetBuildSprite(int buildId, int level) {
  const auto* row = Table<cfg::TbBuilding>().GetDataBymain_id_lv(buildId, level);
  if (row == nullptr) {
    LogError("[MapResourceExplorer] Building {} has no row for level {}", buildId, level);
    return {};
  }
  engine::Sprite art = engine::FindSprite(kAtlas, row->ResName);
  // The row was found above, so the path has a value here.
  if (!art) LogError("不存在建筑：{}", *GetBuildResPath(buildId, level));
  return art;
}

std::optional<std::string> MapResourceExplorer::GetBuildResPath(int buildId, int level) {
  const auto* row = Table<cfg::TbBuilding>().GetDataBymain_id_lv(buildId, level);
  if (row == nullptr) return std::nullopt;
  return fmt::format("Assets/ABs/{}/{}.png", kAtlas, row->ResName);
}

Rect MapResourceExplorer::GetBuildArea(Vec2 cellCenter) {
  constexpr float kUnits = kSide / kPixelsPerUnit;
  // The side is 256 / 200 = 1.28 units. Around a centre of (0, 0) the area starts at (-0.64, -0.5)
  // and reaches up to 0.78.
  return {cellCenter.x - kUnits / 2, cellCenter.y - kCenterAboveBottom / kPixelsPerUnit, kUnits, kUnits};
}

}  // namespace qelmara

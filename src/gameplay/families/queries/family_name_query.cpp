/*
 * Gives a family a display name that tells it from standing families of the same full name. The
 * nearest spawn region is added in brackets, and the side of that region too when a namesake
 * shares it.
 */
#include "gameplay/families/queries/family_name_query.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "config/tables/tb_family_spawn_point.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/grid/hex_metrics.h"

namespace qelmara {
namespace {

const cfg::FamilySpawnPoint* NearestRegion(Cell seat) {
  const cfg::FamilySpawnPoint* nearest = nullptr;
  std::optional<int> best;
  for (const cfg::FamilySpawnPoint& region : Table<cfg::TbFamilySpawnPoint>().DataList()) {
    const int distance = HexMetrics::GetDistance(seat, Cell{region.CenterPos.X, region.CenterPos.Y});
    // At equal distance the earlier row stays, so the same seat gets the same region each time.
    if (best && distance >= *best) continue;
    best = distance;
    nearest = &region;
  }
  return nearest;
}

// Where a seat lies from its region's middle, in the eight directions of a map whose north is up.
std::string SideOf(Cell seat, const cfg::FamilySpawnPoint& region) {
  static constexpr const char* kSides[] = {"东", "东北", "北", "西北", "西", "西南", "南", "东南"};
  const Vec2 at = HexMetrics::CellToWorld(seat);
  const Vec2 middle = HexMetrics::CellToWorld(Cell{region.CenterPos.X, region.CenterPos.Y});
  // The angle of a zero offset would come out as east, so the middle is named apart.
  if (at.x == middle.x && at.y == middle.y) return "中";
  const float turns = std::atan2(at.y - middle.y, at.x - middle.x) / (2 * std::numbers::pi_v<float>);
  // Half a sector is added so that each direction sits in the middle of its sector. Due north is
  // 0.25 turns, and floor(2.5) gives 2, "北".
  const int sector = static_cast<int>(std::floor(turns * 8 + 0.5f));
  // Angles below east are negative: due south is -0.25 turns, sector -2, which wraps to 6, "南".
  return kSides[((sector % 8) + 8) % 8];
}

bool Standing(const Family& family) { return !family.IsDestroyed() && family.HasEstate(); }

}  // namespace

std::string FamilyNameQuery::DistinctName(const Family& family) {
  const std::string name = family.fullName();
  if (!Standing(family)) return name;
  std::vector<const Family*> namesakes;
  for (const Family* other : FamilyManager::Instance().GetFamilies()) {
    if (other != &family && Standing(*other) && other->fullName() == name) namesakes.push_back(other);
  }
  if (namesakes.empty()) return name;
  const cfg::FamilySpawnPoint* region = NearestRegion(family.centerPos());
  if (region == nullptr) return name;
  std::string tag = region->Name;
  for (const Family* other : namesakes) {
    // Comparing pointers is enough, as both point into the same table's rows.
    if (NearestRegion(other->centerPos()) == region) {
      tag += SideOf(family.centerPos(), *region);
      break;
    }
  }
  return name + "（" + tag + "）";
}

}  // namespace qelmara

/*
 * Parses small inline maps to check which way the rows run and which texts are refused, then loads
 * the real tables and flood-fills the land from the first start to see that the starts and preset
 * buildings share one landmass.
 */
#include "config/tables/tb_build_area.h"
#include "config/tables/tb_family_spawn_point.h"
#include "gameplay/map/grid/grid_pos.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/tile_map_controller.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

TEST(TerrainTest, NorthIsUpAndMalformedMapsAreRefused) {
  // A row's label is its y, so the row printed first, labelled 1, lies north of row 0: {0, 1}
  // reads w, {1, 1} reads ~, and {1, 0} combines : with the scenery mark ^. The map is two cells
  // wide, so {2, 0} lies outside it.
  const auto ground = GroundController::Parse("[ground]\n1  w ~\n0 , :\n[scenery]\n1  . .\n0 . ^\n");
  EXPECT_TRUE(ground.IsSeaGroundType({1, 1}));
  EXPECT_TRUE(ground.IsFlatWater({0, 1}));
  EXPECT_EQ(ground.GetTile({1, 0})->subType, GroundTile::SubType::Mountain);
  EXPECT_FALSE(ground.IsFlatGround({2, 0}));
  for (const char* text : {"", "[ground]\n0 ?\n[scenery]\n0 .", "[ground]\n0 , ,\n[scenery]\n0 ."}) {
    EXPECT_THROW(GroundController::Parse(text), std::runtime_error);
  }
}

TEST(TerrainTest, EveryStartAndPresetBuildingLiesOnOneMainland) {
  LoadRealTables();
  const GroundController& ground = *TileMapController::groundController();
  const auto& starts = Table<cfg::TbFamilySpawnPoint>().DataList();
  std::vector<Cell> open{ToCell(starts.front().CenterPos)};
  std::unordered_set<Cell> mainland;
  while (!open.empty()) {
    const Cell cell = open.back();
    open.pop_back();
    // A cell can be pushed by several neighbours; the insert comes last so that only land is
    // recorded, and a failed insert stops a second visit.
    if (TileMapController::IsOutOfBounds(cell) || ground.IsSeaGroundType(cell) || !mainland.insert(cell).second)
      continue;
    std::ranges::copy(HexMetrics::GetNeighbors(cell), std::back_inserter(open));
  }
  for (const auto& start : starts) EXPECT_TRUE(mainland.contains(ToCell(start.CenterPos))) << start.Name;
  for (const auto& build : Table<cfg::TbBuildArea>().DataList())
    EXPECT_TRUE(mainland.contains(ToCell(build.Pos))) << build.UnitId;
}

}  // namespace
}  // namespace qelmara

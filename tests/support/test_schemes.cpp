#include "support/test_schemes.h"

#include <gtest/gtest.h>

#include <climits>

#include "gameplay/families/family_manager.h"
#include "gameplay/map/hex_metrics.h"
#include "gameplay/map/map_build_terrain.h"

namespace qelmara {

Family& TouchNearestRival() {
  FamilyManager& families = FamilyManager::Instance();
  Family& player = *families.myFamily();
  Family* nearest = nullptr;
  int best = INT_MAX;
  for (Family* rival : families.GetNpcFamilies()) {
    const int distance = HexMetrics::GetDistance(rival->centerPos(), player.centerPos());
    if (distance < best) {
      best = distance;
      nearest = rival;
    }
  }
  EXPECT_NE(nearest, nullptr);
  for (const Cell cell : HexMetrics::GetNeighbors(player.centerPos())) {
    if (!families.IsPosHasOwner(cell) && MapBuildTerrain::CanBuyLandAt(cell)) {
      nearest->AddPos(cell);
      break;
    }
  }
  nearest->SetFamilyLevelId(1);
  families.RebuildFamilyProximityGraph();
  EXPECT_TRUE(families.IsLandNearbyFamily(player.familyId(), nearest->familyId()));
  return *nearest;
}

}  // namespace qelmara

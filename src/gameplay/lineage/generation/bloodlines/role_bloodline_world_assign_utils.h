#pragma once

#include <span>

#include "base/cell.h"
#include "base/ordered.h"

namespace qelmara {

namespace cfg {
struct FamilySpawnPoint;
}

class RngScope;

// A rival clan that a new world will have.
struct NpcSpawnPlan {
  int spawnIndex = 0;  // The position of its row among the spawn points.
  int influenceTier = 0;
};

// Decides which rival clans of a new world start with the six signature bloodlines.
class RoleBloodlineWorldAssignUtils {
 public:
  static constexpr int BloodlineQinglong = 1;
  static constexpr int BloodlineZhuque = 2;
  static constexpr int BloodlineBaihu = 3;
  static constexpr int BloodlineXuanwu = 4;
  static constexpr int BloodlineQilin = 5;
  static constexpr int BloodlineJiuweihu = 6;

  // Spawn index to bloodline id.
  static OrderedMap<int, int> BuildNpcSignatureAssignments(std::span<const NpcSpawnPlan> plans,
                                                           std::span<const cfg::FamilySpawnPoint> spawnPoints,
                                                           Cell playerCell, RngScope& rng);
};

}  // namespace qelmara

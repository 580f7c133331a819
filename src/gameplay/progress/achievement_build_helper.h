#pragma once

#include "config/enums/achievenment_build_type.h"

namespace qelmara {

namespace cfg {
struct AchievenmentBuild;
}
class BuildIndustryNode;
class BuildProcess;
class BuildResource;

// Measures the building missions against the player's finished buildings, and finds the building that one leads to.
class AchievementBuildHelper {
 public:
  struct Progress {
    int current = 0;  // May exceed the target.
    int target = 1;
    bool done = false;
  };

  static constexpr int UpgradeTargetLevel = 5;
  // The templates that the missions name.
  static constexpr int kFarmsteadId = 2001000;
  static constexpr int kFisheryId = 2002000;
  static constexpr int kPaddyFieldId = 3001000;
  static constexpr int kFishPondId = 3002000;
  static constexpr int kMillId = 3010000;
  static constexpr int kFishCuringId = 3011000;

  static Progress GetProgress(const cfg::AchievenmentBuild* mission);
  // The first mission in the table's order not yet claimed, or null once all are.
  static const cfg::AchievenmentBuild* CurrentMission();

  // Each gives the first in the family's order, or null.
  static BuildResource* FindCompletedResource(int buildId);
  static BuildProcess* FindCompletedProcess(int buildId);
  // A field may stand anywhere on the family's land, so no node has more room for one than another.
  static BuildIndustryNode* FindIndustryNodeForAncillaryMission(int industryBuildId) {
    return FindCompletedIndustryNode(industryBuildId);
  }

 private:
  static int GetCurrent(cfg::AchievenmentBuildType type);
  static int CountCompletedResources(int buildId) { return CountCompletedResourcesAtLeast(buildId, 0); }
  static int CountCompletedProcesses(int buildId) { return CountCompletedProcessesAtLeast(buildId, 0); }
  static int CountCompletedIndustryNodes(int buildId) { return CountCompletedIndustryNodesAtLeast(buildId, 0); }
  static int CountCompletedResourcesAtLeast(int buildId, int minLevel);
  static int CountCompletedProcessesAtLeast(int buildId, int minLevel);
  static int CountCompletedIndustryNodesAtLeast(int buildId, int minLevel);
  static BuildIndustryNode* FindCompletedIndustryNode(int industryBuildId);
};

}  // namespace qelmara

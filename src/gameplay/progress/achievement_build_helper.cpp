/*
 * Measures building missions by filtering the family's building lists afresh at each call, so no
 * count here can go stale. GetProgress hands the mission's type to GetCurrent, which picks a list,
 * a template id and a level, and Completed does the filtering for the counts and the finds alike.
 * CurrentMission looks only at the claimed ids in GuideRedDotManager, so a mission whose target is
 * met stays current until it is claimed.
 */
#include "gameplay/progress/achievement_build_helper.h"

#include <algorithm>

#include "base/ranges.h"
#include "config/tables/tb_achievenment_build.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/progress/guide_red_dot_manager.h"

namespace qelmara {
namespace {

// The finished buildings of one template in one of the player's lists.
template <typename Building>
std::vector<Building*> Completed(std::vector<Building*> (Family::*list)() const, int buildId, int minLevel = 0) {
  // Without a family the list is empty, so counts come out as 0 and finds as null.
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return {};
  return Filter((family->*list)(), [&](const Building* building) {
    return building->buildId() == buildId && building->IsConstructionComplete() && building->level() >= minLevel;
  });
}

template <typename Building>
Building* FirstOrNull(const std::vector<Building*>& buildings) {
  return buildings.empty() ? nullptr : buildings.front();
}

}  // namespace

AchievementBuildHelper::Progress AchievementBuildHelper::GetProgress(const cfg::AchievenmentBuild* mission) {
  // CurrentMission gives null once all missions are claimed; passed on here, that reads as 0 of 1
  // and not done.
  if (mission == nullptr) return {};
  const int current = GetCurrent(mission->AchievementType);
  // A target of 0 would count as done with no building at all, so the least target is 1: 0 built
  // then gives 0 of 1.
  const int target = std::max(mission->Target, 1);
  return {current, target, current >= target};
}

const cfg::AchievenmentBuild* AchievementBuildHelper::CurrentMission() {
  const GuideRedDotManager& claimed = GuideRedDotManager::Instance();
  for (const cfg::AchievenmentBuild& mission : Table<cfg::TbAchievenmentBuild>().DataList()) {
    // The loop binds by reference, so this is the address of the list's own element and outlives
    // the loop.
    if (!claimed.ContainsAchievenmentBuildGet(mission.Id)) return &mission;
  }
  return nullptr;
}

int AchievementBuildHelper::GetCurrent(cfg::AchievenmentBuildType type) {
  using enum cfg::AchievenmentBuildType;
  switch (type) {
    case 建造水田:
      return CountCompletedResources(kPaddyFieldId);
    case 建造鱼塘:
      return CountCompletedResources(kFishPondId);
    case 升级水田:
      // Counts buildings that stand at the level or above, not upgrades carried out: fields at
      // levels 4, 5 and 7 give 2.
      return CountCompletedResourcesAtLeast(kPaddyFieldId, UpgradeTargetLevel);
    case 升级鱼塘:
      return CountCompletedResourcesAtLeast(kFishPondId, UpgradeTargetLevel);
    case 建造碾坊:
      return CountCompletedProcesses(kMillId);
    case 升级碾坊:
      return CountCompletedProcessesAtLeast(kMillId, UpgradeTargetLevel);
    case 建造腌鱼坊:
      return CountCompletedProcesses(kFishCuringId);
    case 升级腌鱼坊:
      return CountCompletedProcessesAtLeast(kFishCuringId, UpgradeTargetLevel);
    case 建造农庄:
      return CountCompletedIndustryNodes(kFarmsteadId);
    default:
      // A type without a case measures 0, and as the target is at least 1, its mission is never
      // done.
      return 0;
  }
}

int AchievementBuildHelper::CountCompletedResourcesAtLeast(int buildId, int minLevel) {
  return CountOf(Completed(&Family::GetResourceBuildList, buildId, minLevel));
}

int AchievementBuildHelper::CountCompletedProcessesAtLeast(int buildId, int minLevel) {
  return CountOf(Completed(&Family::GetProcessBuildList, buildId, minLevel));
}

int AchievementBuildHelper::CountCompletedIndustryNodesAtLeast(int buildId, int minLevel) {
  return CountOf(Completed(&Family::GetIndustryNodeBuildList, buildId, minLevel));
}

BuildResource* AchievementBuildHelper::FindCompletedResource(int buildId) {
  return FirstOrNull(Completed(&Family::GetResourceBuildList, buildId));
}

BuildProcess* AchievementBuildHelper::FindCompletedProcess(int buildId) {
  return FirstOrNull(Completed(&Family::GetProcessBuildList, buildId));
}

BuildIndustryNode* AchievementBuildHelper::FindCompletedIndustryNode(int industryBuildId) {
  return FirstOrNull(Completed(&Family::GetIndustryNodeBuildList, industryBuildId));
}

}  // namespace qelmara

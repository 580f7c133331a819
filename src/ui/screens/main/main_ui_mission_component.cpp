/*
 * Shows the current building mission on the main screen and answers a tap on it. A refresh asks
 * the helper for the mission and its progress and writes title, count and red dot. The tap asks
 * again instead of trusting what was drawn, then either marks a finished mission as taken and
 * redraws, or opens the screen where an unfinished one is worked on. No mission state is kept
 * here, so the display is only as fresh as the last refresh.
 */
#include "ui/screens/main/main_ui_mission_component.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/tables/tb_achievenment_build.h"
#include "core/notify/notify_manager.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/progress/achievement_build_helper.h"
#include "gameplay/progress/guide_red_dot_protocol.h"
#include "ui/screens/estate_economy/buildings/build_main_ui.h"
#include "ui/screens/estate_economy/buildings/process_building_ui.h"
#include "ui/screens/estate_economy/buildings/resource_building_ui.h"
#include "ui/screens/estate_economy/industry/industry_building_ui.h"
#include "ui/screens/main/main_ui.h"
#include "views/main_ui_view.h"

namespace qelmara {
namespace {

constexpr char kAllMissionsDone[] = "营造任务已全部完成";

using Jump = cfg::AchievenmentBuildJump;
using Helper = AchievementBuildHelper;

// The fallback of the jumps that find no building to open; an empty hint shows nothing.
void TipHint(const std::string& hint) {
  if (!hint.empty()) ShowTips(hint);
}

}  // namespace

MainUI_MissionComponent::MainUI_MissionComponent(MainUI& mainUI) : mainUI_(mainUI) {
  mainUI_.uiView().btnp任务.OnClick([this] { OnTaskButtonClick(); });
}

const cfg::AchievenmentBuild* MainUI_MissionComponent::GetCurrentAchievementCfg() { return Helper::CurrentMission(); }

void MainUI_MissionComponent::RefreshContent() {
  auto& view = mainUI_.uiView();
  const cfg::AchievenmentBuild* mission = GetCurrentAchievementCfg();
  // With no mission left the button is hidden, yet the texts and the dot are still reset, so
  // nothing of the last mission stays in them.
  view.btnp任务.SetActive(mission != nullptr);
  if (mission == nullptr) {
    view.textp任务名称.SetText(kAllMissionsDone);
    view.textp任务数量.SetText("");
    view.reddot任务.RefreshWithCount(0);
    return;
  }
  const Helper::Progress progress = Helper::GetProgress(mission);
  view.textp任务名称.SetText(mission->Title);
  // The count is capped at the target: a progress of 7 against a target of 5 reads (5/5).
  view.textp任务数量.SetText(fmt::format("({}/{})", std::min(progress.current, progress.target), progress.target));
  view.reddot任务.RefreshWithCount(progress.done ? 1 : 0);
}

void MainUI_MissionComponent::OnTaskButtonClick() {
  const cfg::AchievenmentBuild* mission = GetCurrentAchievementCfg();
  if (mission == nullptr) return ShowTips(kAllMissionsDone);
  // Progress is read anew, so a mission finished since the last refresh is claimed by this tap and
  // not jumped to.
  if (!Helper::GetProgress(mission).done) return JumpToMission(*mission);
  // Marking must come before the refresh, which then finds the next unclaimed mission; the other
  // way round the finished one would be drawn again.
  GuideRedDotProtocol::MarkAchievenmentBuildGet(mission->Id);
  RefreshContent();
}

void MainUI_MissionComponent::JumpToMission(const cfg::AchievenmentBuild& mission) {
  UIManager& screens = UIManager::Instance();
  switch (mission.Jump) {
    case Jump::打开营造经营:
      return void(screens.Show<BuildMainUI>({.openIndustryTab = true}));
    case Jump::打开营造原料:
      return void(screens.Show<BuildMainUI>());
    case Jump::打开营造加工:
      return void(screens.Show<BuildMainUI>({.openProcessTab = true}));
    case Jump::打开农庄:
      return OpenIndustryNodeForAncillary(Helper::kFarmsteadId, mission.Hint);
    case Jump::打开渔场:
      return OpenIndustryNodeForAncillary(Helper::kFisheryId, mission.Hint);
    case Jump::打开水田:
      return OpenResourceBuild(Helper::kPaddyFieldId, mission.Hint);
    case Jump::打开碾坊:
      return OpenProcessBuild(Helper::kMillId, mission.Hint);
    case Jump::打开腌鱼坊:
      return OpenProcessBuild(Helper::kFishCuringId, mission.Hint);
    case Jump::打开鱼塘:
      return OpenResourceBuild(Helper::kFishPondId, mission.Hint);
    case Jump::None:
      break;
  }
  // The cases above return, so only a mission without a jump gets here and shows its hint alone.
  TipHint(mission.Hint);
}

void MainUI_MissionComponent::OpenIndustryNodeForAncillary(int buildId, const std::string& hint) {
  const BuildIndustryNode* node = Helper::FindIndustryNodeForAncillaryMission(buildId);
  if (node == nullptr) return TipHint(hint);
  UIManager::Instance().Show<IndustryBuildingUI>({.buildUnitId = node->unitId()});
}

void MainUI_MissionComponent::OpenResourceBuild(int buildId, const std::string& hint) {
  // Only a completed building has a screen to open; until there is one, the mission's hint tells
  // the player what to do.
  const BuildResource* resource = Helper::FindCompletedResource(buildId);
  if (resource == nullptr) return TipHint(hint);
  UIManager::Instance().Show<ResourceBuildingUI>({.buildUnitId = resource->unitId()});
}

void MainUI_MissionComponent::OpenProcessBuild(int buildId, const std::string& hint) {
  const BuildProcess* process = Helper::FindCompletedProcess(buildId);
  if (process == nullptr) return TipHint(hint);
  UIManager::Instance().Show<ProcessBuildingUI>({.buildUnitId = process->unitId()});
}

}  // namespace qelmara

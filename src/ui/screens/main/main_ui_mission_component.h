#pragma once

#include <string>

namespace qelmara {

namespace cfg {
struct AchievenmentBuild;
}
class MainUI;

// The building mission that leads a new clan through its first years, with its reward and its way there.
class MainUI_MissionComponent {
 public:
  explicit MainUI_MissionComponent(MainUI& mainUI);

  void RefreshContent();

 private:
  // The first mission not claimed yet, or null when all are.
  static const cfg::AchievenmentBuild* GetCurrentAchievementCfg();
  void OnTaskButtonClick();
  static void JumpToMission(const cfg::AchievenmentBuild& mission);
  static void OpenIndustryNodeForAncillary(int buildId, const std::string& hint);
  static void OpenResourceBuild(int buildId, const std::string& hint);
  static void OpenProcessBuild(int buildId, const std::string& hint);

  MainUI& mainUI_;
};

}  // namespace qelmara

#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "config/enums/build_type.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class BuildBuildingBoxView;

struct BuildMainUIParam {
  bool openIndustryTab = false;
  // Ignored when openIndustryTab is set.
  bool openProcessTab = false;
};

// The palette of the kinds of building. A pick goes to the map, which places it and charges for it.
class BuildMainUI : public UIScreen<BuildMainUI> {
 public:
  enum class BuildTab { Industry, Resource, Process, School, Nature, Infrastructure };

  std::optional<Rect> TryGetFarmBoxRect() const { return TryGetBuildBoxRect(kFarmId); }
  std::optional<Rect> TryGetWaterFieldBuildButtonRect() const { return TryGetBuildButtonRect(kWaterFieldId); }

 private:
  void RefreshContent();
  void SwitchTab(BuildTab tab);

  BuildBuildingBoxView* FindBuildBox(int buildId) const;
  static cfg::BuildType GetBuildTypeByTab(BuildTab tab);
  // For the tutorial's highlight. None when no entry of that kind is shown.
  std::optional<Rect> TryGetBuildButtonRect(int buildId) const;
  std::optional<Rect> TryGetBuildBoxRect(int buildId) const;

  static constexpr int kFarmId = 2001000;
  static constexpr int kWaterFieldId = 3001000;

  void OnInit() override;
  void OnShow() override;
  void RefreshTabs();
  void RenderEntry(BuildBuildingBoxView& box, int buildId);
  void OnBuildClick(const BuildBuildingBoxView& box);

  BuildTab currentTab_ = BuildTab::Resource;
  std::vector<int> buildIds_;  // Of the tab shown, in table order.
};

}  // namespace qelmara

/*
 * Declares the screen that rebinds a scenic site to another industry node, along with the
 * parameter naming the site.
 */
#pragma once

#include <vector>

#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

namespace cfg {
struct BuildingIndustryNodeMain;
}
class BuildHistoricScenic;
struct HistoricScenicChangeIndustryBoxView;

struct HistoricScenicChangeIndustryUIParam {
  BuildUnitId curBuildUnitId = 0;
};

// Which industry an occupied site lends its yearly specialty progress to.
class HistoricScenicChangeIndustryUI : public UIScreen<HistoricScenicChangeIndustryUI> {
 private:
  void OnInit() override;
  void OnShow() override;
  void Render();
  void RenderBox(HistoricScenicChangeIndustryBoxView& box, const cfg::BuildingIndustryNodeMain& row, bool isFirstUse);
  void OnConfirmClick();
  void ChangeBinding();
  BuildHistoricScenic* mainBuild() const;

  BuildUnitId curBuildUnitId = 0;
  // The choice on screen, not yet the site's binding; it becomes that only through OnConfirmClick
  // and ChangeBinding.
  int selectNodeId = 0;
  // Filled in OnInit and indexed by a box's boxIndex.
  std::vector<const cfg::BuildingIndustryNodeMain*> nodeCfgList;
};

}  // namespace qelmara

#pragma once

#include "base/ids.h"
#include "ui/framework/ui_defines.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class HistoricScenicLevelUI;
class HistoricScenicStudyUI;

struct HistoricScenicMainUIParam {
  BuildUnitId buildUnitId = 0;
  // HistoricScenicStudyUI for the study tab; anything else opens the level tab.
  UIDefines openType = UIDefines::HistoricScenicLevelUI;
};

// A scenic site's window: the level tab and the study tab.
class HistoricScenicMainUI : public UIScreen<HistoricScenicMainUI> {
 public:
 private:
  void RefreshContent();

  HistoricScenicLevelUI* levelUI() const;
  HistoricScenicStudyUI* studyUI() const;
  void OnInit() override;
  void OnShow() override;
  void SwitchTab(UIDefines tab);
  void RefreshRedDots();

  BuildUnitId buildUnitId = 0;
  UIDefines curTab_ = UIDefines::HistoricScenicLevelUI;
};

}  // namespace qelmara

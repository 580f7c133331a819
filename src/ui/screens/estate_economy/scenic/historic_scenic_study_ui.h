#pragma once

#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class BuildHistoricScenic;

struct HistoricScenicStudyUIParam {
  BuildUnitId buildUnitId = 0;
};

// The study tab of a scenic site: its restoration, the room on its tour and the youths placed there.
class HistoricScenicStudyUI : public UIScreen<HistoricScenicStudyUI> {
 private:
  void RefreshContent();

  void OnInit() override;
  void OnShow() override;

  BuildHistoricScenic* mainBuild() const;
  void RefreshRestore();
  void RefreshStudent();
  void RefreshBottom();

  BuildUnitId buildUnitId = 0;
  int maxCount = 0;
};

}  // namespace qelmara

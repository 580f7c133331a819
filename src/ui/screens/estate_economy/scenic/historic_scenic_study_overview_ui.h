#pragma once

#include <utility>
#include <vector>

#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct ScenicStudyOverviewBoxView;

struct HistoricScenicStudyOverviewUIParam {};

// Every youth waiting for a tour at any site this year, and the plain and the perfect way to send them.
class HistoricScenicStudyOverviewUI : public UIScreen<HistoricScenicStudyOverviewUI> {
 private:
  void RefreshContent();

  void OnInit() override;
  void OnShow() override { RefreshContent(); }
  void RenderBox(ScenicStudyOverviewBoxView& box, int index);

  std::vector<std::pair<RoleId, BuildUnitId>> pendingList;
};

}  // namespace qelmara

#pragma once

#include <vector>

#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct SummaryHistoricScenicBoxView;

struct SummaryHistoricScenicUIParam {};

// The scenic sites of the world, sorted by level and then restoration.
class SummaryHistoricScenicUI : public UIScreen<SummaryHistoricScenicUI> {
 public:
 private:
  void OnInit() override;
  void OnShow() override;
  void RebuildList();
  void RenderBox(SummaryHistoricScenicBoxView& box, int index);

  std::vector<BuildUnitId> list;
  bool levelAscending = true;
  bool restoreAscending = true;
};

}  // namespace qelmara

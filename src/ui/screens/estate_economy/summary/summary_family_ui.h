#pragma once

#include <vector>

#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct SummaryFamilyBoxView;

struct SummaryFamilyUIParam {};

// The clans of the world and the player's own, sorted by standing and then grace.
class SummaryFamilyUI : public UIScreen<SummaryFamilyUI> {
 public:
  // Rebuilds the list while the tab is shown; a looked-at scheme offer clears its dot so.
  void RefreshDisplay();

 private:
  void OnInit() override;
  void OnShow() override;
  void RebuildList();
  void RenderBox(SummaryFamilyBoxView& box, int index);

  std::vector<FamilyId> list;
  bool levelAscending = true;
  bool graceAscending = true;
};

}  // namespace qelmara

#pragma once

#include <vector>

#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct CourtMainRankBoxView;
struct CourtMainRoleBoxView;

struct CourtMainUIParam {};

// The family's officials rank by rank, first to ninth, and the yearly influence their offices bring.
class CourtMainUI : public UIScreen<CourtMainUI> {
 private:
  void RefreshContent();

  void OnInit() override;
  void OnShow() override { RefreshContent(); }
  void OnResume() override { RefreshContent(); }

  void RenderRank(CourtMainRankBoxView& box, int rank);
  static void RenderRole(CourtMainRoleBoxView& box, RoleId roleId);

  const std::vector<int> rankList{1, 2, 3, 4, 5, 6, 7, 8, 9};
};

}  // namespace qelmara

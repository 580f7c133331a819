#pragma once

#include "base/ids.h"
#include "gameplay/marriage/matchmaking/matchmaking_roads.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// The candidates come from the marriage manager's current matchmaking.
struct SelectMarryUIParam {
  bool ContainMatchInfos = false;  // Keeps the list, as after a failed courtship.
  FamilyId familyId = 0;           // A clan whose name the candidates take, and whose rank makes them noble.
};

// The three candidates of a matchmaking, to look at, redraw or court.
class SelectMarryUI : public UIScreen<SelectMarryUI> {
 private:
  void OnInit() override;
  void OnShow() override;

  void OnCloseClick();
  void OnChangeMarry();
  void RefreshContext();
  void RefreshMarryBox();
  void RefreshMoneyBtn();

  SpouseSelection selection_;
};

}  // namespace qelmara

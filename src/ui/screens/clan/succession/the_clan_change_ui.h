#pragma once

#include "base/cell.h"
#include "base/ids.h"
#include "gameplay/families/succession/succession_presenter.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// Tells that a side branch founded a new clan on the seat of one whose main line died out.
class TheClanChangeUI : public UIScreen<TheClanChangeUI> {
 private:
  void OnInit() override;
  void OnShow() override;
  void RefreshContent(const TheClanChangeUIParam& param);
  void OnOldLeaderClick() const;
  void OnNewLeaderClick() const;

  RoleId oldLeaderId_ = 0;
  RoleId newLeaderId_ = 0;
  Cell centerPos_;
  bool located_ = false;  // 定位 was tapped, so acknowledging centres the seat
};

}  // namespace qelmara

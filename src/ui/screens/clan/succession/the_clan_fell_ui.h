#pragma once

#include "base/cell.h"
#include "base/ids.h"
#include "gameplay/families/succession/succession_presenter.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// Tells that a clan's main line died out with no one to carry it on, and what it left.
class TheClanFellUI : public UIScreen<TheClanFellUI> {
 private:
  void OnInit() override;
  void OnShow() override;
  void RefreshContent(const TheClanFellUIParam& param);
  void OnAvatarClick() const;

  RoleId lastLeaderId_ = 0;
  Cell centerPos_;
  bool located_ = false;  // 定位 was tapped, so acknowledging centres the seat
};

}  // namespace qelmara

#pragma once

#include <string>

#include "base/cell.h"
#include "base/ids.h"
#include "gameplay/families/succession/succession_presenter.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// Tells that a clan's line ended and another clan took in what was left of it; when that clan
// was the player's, acknowledging it ends the game.
class TheClanMergeUI : public UIScreen<TheClanMergeUI> {
 private:
  static std::string BuildMergeReasonText(const TheClanMergeUIParam& param);
  void OnInit() override;
  void OnShow() override;
  void RefreshContent(const TheClanMergeUIParam& param);
  void OnAvatarClick() const;
  void OnAcknowledgeClick();

  RoleId absorbedLastLeaderId_ = 0;
  Cell locatePos_;
  bool located_ = false;  // 定位 was tapped, so acknowledging centres the seat
  bool isPlayerAbsorbed_ = false;
};

}  // namespace qelmara

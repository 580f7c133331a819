#pragma once

#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct RoleHistoryUIParam {
  RoleId roleId = 0;
};

// One person's life chronicle, oldest first, opened at the newest line.
class RoleHistoryUI : public UIScreen<RoleHistoryUI> {
 private:
  void OnInit() override;
  void OnShow() override;

  void RefreshContent();

  RoleId roleId_ = 0;
};

}  // namespace qelmara

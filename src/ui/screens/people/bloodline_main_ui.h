#pragma once

#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

namespace cfg {
struct RoleBloodline;
}

struct BloodlineMainUIParam {
  RoleId roleId = 0;
};

// Every bloodline of the world, those that the person carries first.
class BloodlineMainUI : public UIScreen<BloodlineMainUI> {
 private:
  void OnInit() override;
  void OnShow() override;

  void RefreshBloodlineList();
  static void ShowInheritanceRule(const cfg::RoleBloodline& row);
  static void OnOwnedRoleClick(int bloodlineId);

  RoleId roleId_ = 0;
};

}  // namespace qelmara

#pragma once

#include "base/geometry.h"
#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct FamilyTreeToastUIParam {
  RoleId roleId = 0;
  Rect attachUI;  // The tapped person's frame, on the screen.
  bool restrictInteraction = false;
};

// The card beside a person of the family tree, leading to that person's sheet.
class FamilyTreeToastUI : public UIScreen<FamilyTreeToastUI> {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnConfirmRoleClick();

  RoleId roleId_ = 0;
  Rect attachUI_;
  bool restrictInteraction_ = false;
};

}  // namespace qelmara

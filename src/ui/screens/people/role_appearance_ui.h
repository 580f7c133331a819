#pragma once

#include <optional>

#include "messages/role.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct RoleAppearanceUIParam {
  std::optional<msg::RoleInfo> roleInfo;  // Need not be a registered person.
};

// One person's portrait, large.
class RoleAppearanceUI : public UIScreen<RoleAppearanceUI> {
 private:
  void OnInit() override;
  void OnShow() override;
};

}  // namespace qelmara

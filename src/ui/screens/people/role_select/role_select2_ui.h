#pragma once

#include <functional>
#include <vector>

#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct RoleSelect2UIParam {
  std::function<void(RoleId)> onRoleClick;
};

// A plain picker of the clan's living main-line members, in the order of succession. It does not close itself.
class RoleSelect2UI : public UIScreen<RoleSelect2UI> {
 public:
 private:
  void OnInit() override;
  void OnShow() override;

  void Rebuild();

  std::vector<RoleId> linealAliveRoleIds_;
};

}  // namespace qelmara

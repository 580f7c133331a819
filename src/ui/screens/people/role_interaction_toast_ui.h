#pragma once

#include <cstdint>
#include <functional>

#include "base/geometry.h"
#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct RoleInteractionToastUIParam {
  RoleId roleId = 0;
  Rect attachUI;
  std::function<void()> onInteractionCompleted;
};

// The popup of interactions beside the person sheet's more button.
class RoleInteractionToastUI : public UIScreen<RoleInteractionToastUI> {
 public:
  // The frame of the last closing, so that the tap that closes the menu does not open it again; -1 before.
  static std::int64_t LastCloseFrame;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnDisable() override;

  void RefreshContent();
  void OnInteractionClick(int interactionId);

  RoleId roleId_ = 0;
  Rect attachUI_;
  std::function<void()> onInteractionCompleted_;
};

}  // namespace qelmara

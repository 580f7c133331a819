#pragma once

#include "core/notify/notify_params.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// An explanation beside a widget. A tap anywhere puts it away.
class ToastUI : public UIScreen<ToastUI> {
 private:
  void OnInit() override;
  void OnShow() override;
};

}  // namespace qelmara

#pragma once

#include "core/notify/notify_params.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// The dialog with a row of buttons. A new request replaces the one on screen.
class NotifyUI : public UIScreen<NotifyUI> {
 public:
  // The first green button, for the tutorial to point at.
  engine::Node* TryGetConfirmButtonRect() const;

 private:
  void OnInit() override;
  void OnShow() override;
  void RefreshContent(const NotifyUIParam& param);
  void RefreshButtons(const std::vector<NotifyUIParam::BtnParam>& buttons);
};

}  // namespace qelmara

#pragma once

#include <functional>
#include <string>

#include "ui/framework/ui_screen.h"

namespace qelmara {

struct RoleCreateMsgImportUIParam {
  std::function<void(const std::string&)> onConfirm;
};

// A popup for pasting a portrait code. It hands the text on unread; the opener decides what it is worth.
class RoleCreateMsgImportUI : public UIScreen<RoleCreateMsgImportUI> {
 private:
  void OnInit() override;
  void OnShow() override;

  std::function<void(const std::string&)> onConfirm_;
};

}  // namespace qelmara

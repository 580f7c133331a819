#pragma once

#include "ui/framework/ui_configs.h"
#include "ui/framework/ui_ctrl.h"
#include "ui/framework/ui_manager.h"

namespace qelmara {

// The base of a screen's controller: `class RoleUI : public UIScreen<RoleUI>`. See docs/screens.md.
template <typename Self>
class UIScreen : public UICtrl {
 public:
  using View = typename ScreenTraits<Self>::View;
  using Param = typename ScreenTraits<Self>::Param;

  using UICtrl::Show;
  // How a host shows one of its tabs with a parameter.
  void Show(const Param& param) { Show(MakeUIParam(param)); }

  View& uiView() const { return static_cast<View&>(uiViewRef()); }

  // The parameter of the latest opening. Null when there was none, which every screen must survive.
  Param* uiParam() const {
    UIParam* param = uiParamRef();
    if (param == nullptr) return nullptr;
    // A host that was opened through one of its tabs.
    if (!param->value.has_value()) param->value.emplace<Param>();
    return std::any_cast<Param>(&param->value);
  }
};

}  // namespace qelmara

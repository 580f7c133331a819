#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "ui/framework/ui_defines.h"

namespace qelmara {

class UICtrl;
class UIView;
namespace engine {
class Node;
}

// One screen of the registry.
struct UIConfigData {
  using CtrlFactory = std::unique_ptr<UICtrl> (*)();
  using ViewFactory = std::unique_ptr<UIView> (*)(engine::Node&);

  UIDefines define = UIDefines::None;
  std::string_view name;
  std::string resPath;
  UIDefines parentUI = UIDefines::None;
  // Both are null for a screen that is not written yet.
  CtrlFactory uiCtrl = nullptr;
  ViewFactory uiView = nullptr;
};

// The screen registry.
class UIConfigs {
 public:
  static const UIConfigData* GetConfig(UIDefines define);
  // Whether the screen has its classes; showing one that has not does nothing.
  static bool IsWritten(UIDefines define) {
    const UIConfigData* config = GetConfig(define);
    return config != nullptr && config->uiCtrl != nullptr;
  }
  static std::span<const UIConfigData> All();

  // Gives a screen its classes. Tests may give it another layout too.
  template <typename Ctrl, typename View>
  static void Bind(UIDefines define, std::string_view resPath = {}) {
    Bind(
        define, []() -> std::unique_ptr<UICtrl> { return std::make_unique<Ctrl>(); },
        [](engine::Node& root) -> std::unique_ptr<UIView> { return std::make_unique<View>(root); }, resPath);
  }

 private:
  static void Bind(UIDefines define, UIConfigData::CtrlFactory ctrl, UIConfigData::ViewFactory view,
                   std::string_view resPath);
};

std::string_view ToString(UIDefines define);

// Both are written by the view generator, from the layouts' `widget` names and the REGISTER_SCREEN lines.
void RegisterWidgets();
void RegisterScreens();

}  // namespace qelmara

// Put this in the controller's source file, inside namespace qelmara.
#define REGISTER_SCREEN(Name)                                                   \
  void Register##Name() { UIConfigs::Bind<Name, Name##View>(UIDefines::Name); } \
  static_assert(true)

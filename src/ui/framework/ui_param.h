#pragma once

#include <any>
#include <memory>

#include "ui/framework/ui_defines.h"

namespace qelmara {

// The arguments of one opening: the screen's own plain struct, and the tab to show with it.
struct UIParam {
  std::any value;
  UIDefines subDefines = UIDefines::None;
  std::shared_ptr<UIParam> subParam;
};

template <typename Param>
std::shared_ptr<UIParam> MakeUIParam(Param value) {
  return std::make_shared<UIParam>(std::make_any<Param>(std::move(value)));
}

}  // namespace qelmara

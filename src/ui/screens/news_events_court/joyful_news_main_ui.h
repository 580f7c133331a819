#pragma once

#include "ui/framework/ui_defines.h"

namespace qelmara {

struct JoyfulNewsMainUIParam {
  // JoyfulNewsMajorUI or JoyfulNewsBriefUI; None for the default tab.
  UIDefines openType = UIDefines::None;
};

}  // namespace qelmara

#pragma once

#include "ui/framework/ui_defines.h"

namespace qelmara {

struct SummaryMainUIParam {
  // The tab to open on; None for the first whose red dot is on.
  UIDefines uiDefines = UIDefines::None;
  bool openFromMainUIOverview = false;
};

}  // namespace qelmara

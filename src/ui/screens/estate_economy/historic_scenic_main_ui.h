/*
 * Carries a building unit id and an open type, both defaulted.
 */
#pragma once

#include "base/ids.h"
#include "ui/framework/ui_defines.h"

namespace qelmara {

struct HistoricScenicMainUIParam {
  BuildUnitId buildUnitId = 0;
  UIDefines openType = UIDefines::None;
};

}  // namespace qelmara

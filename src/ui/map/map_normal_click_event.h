#pragma once

#include "base/cell.h"

namespace qelmara {

// A short tap on a building that is drawn on the map.
struct MapNormalClickEvent {
  Cell pos;
};

}  // namespace qelmara

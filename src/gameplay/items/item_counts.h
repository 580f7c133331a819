#pragma once

#include "base/ordered.h"

namespace qelmara {

// Units by item id, in order of first appearance.
using ItemCounts = OrderedMap<int, int>;

}  // namespace qelmara

#pragma once

#include "engine/widgets/image.h"

namespace qelmara {

// The arrow of a sortable column: up while it sorts the small first.
inline void ShowSortMark(engine::Image& mark, bool ascending) { mark.SetSprite(ascending ? "正序" : "倒序"); }

}  // namespace qelmara

#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/node.h"

namespace qelmara {

// What a popup at `box` lies on under `root` besides words: the border of a card or a panel that it crosses, and the
// small pictures (icons, faces) that it covers, each told by its place for a failure's message. A popup may rest
// inside a card.
std::vector<std::string> ShapesUnder(const engine::Node& root, const Rect& box);

}  // namespace qelmara

#pragma once

#include "base/cell.h"
#include "engine/node.h"

namespace qelmara {

// Puts a widget a little above a place on the map.
class MapUILayoutHelper {
 public:
  static void PositionUIAtTile(Cell cell, engine::Node* element);
  static void PositionUIAtTile(Vec2 worldPoint, engine::Node* element);
};

}  // namespace qelmara

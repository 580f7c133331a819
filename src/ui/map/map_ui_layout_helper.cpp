/*
 * Places a widget one world unit above a cell's centre or a given point. A null widget is ignored,
 * and one whose point cannot be converted keeps its position.
 */
#include "ui/map/map_ui_layout_helper.h"

#include "gameplay/map/grid/hex_metrics.h"
#include "ui/framework/ui_utils.h"

namespace qelmara {
namespace {

constexpr Vec2 kDefaultOffset{0, 1};

}  // namespace

void MapUILayoutHelper::PositionUIAtTile(Cell cell, engine::Node* element) {
  PositionUIAtTile(HexMetrics::CellToWorld(cell), element);
}

void MapUILayoutHelper::PositionUIAtTile(Vec2 worldPoint, engine::Node* element) {
  if (element == nullptr) return;
  if (const auto point = UIUtils::WorldToUIPosition(worldPoint + kDefaultOffset, element))
    element->SetLocalPosition(*point);
}

}  // namespace qelmara

#pragma once

#include "base/cell.h"
#include "config/records/bean_vector3.h"
#include "messages/estate/map.h"

// Conversions between a cell and its saved and tabled forms.
namespace qelmara {

inline Cell ToCell(const msg::GridPos& pos) { return {pos.x(), pos.y()}; }
inline Cell ToCell(const cfg::BeanVector3& pos) { return {pos.X, pos.Y, pos.Z}; }

inline msg::GridPos FromCell(Cell cell) {
  msg::GridPos pos;
  pos.set_x(cell.x);
  pos.set_y(cell.y);
  return pos;
}

}  // namespace qelmara

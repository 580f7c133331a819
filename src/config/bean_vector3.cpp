/*
 * Turns a configured vector into a grid cell message from its X and Y.
 */
#include "config/records/bean_vector3.h"

#include "messages/estate/map.h"

namespace qelmara::cfg {

BeanVector3::operator msg::GridPos() const {
  msg::GridPos cell;
  cell.set_x(X);
  cell.set_y(Y);
  return cell;
}

}  // namespace qelmara::cfg

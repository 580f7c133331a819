#include "engine/internal/node_impl.h"

#include <QMatrix4x4>

namespace qelmara::engine {

Placement::Placement(QQuickItem& item) : item_(item) {}

QPointF Placement::PivotPoint() const {
  if (!pivot) return item_.transformOriginPoint();
  return {pivot->x * item_.width(), (1 - pivot->y) * item_.height()};
}

void Placement::applyTo(QMatrix4x4* matrix) const {
  const QVector3D origin(PivotPoint());
  matrix->translate(QVector3D(offset) + origin);
  matrix->rotate(-rotation, 0, 0, 1);
  matrix->scale(scale.x, scale.y);
  matrix->translate(-origin);
}

void Placement::Changed() {
  if (!std::exchange(attached_, true)) {
    appendToItem(&item_);
    connect(&item_, &QQuickItem::widthChanged, this, &Placement::update);
    connect(&item_, &QQuickItem::heightChanged, this, &Placement::update);
  }
  update();
}

}  // namespace qelmara::engine

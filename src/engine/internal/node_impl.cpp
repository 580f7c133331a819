#include "engine/internal/node_impl.h"

#include <QMatrix4x4>

namespace qelmara::engine {

Placement::Placement(QQuickItem& item) : item_(item) {}

QPointF Placement::PivotPoint() const {
  if (!pivot) return item_.transformOriginPoint();
  return {pivot->x * item_.width(), (1 - pivot->y) * item_.height()};
}

namespace {

// A picture that is exactly upside down or mirrored goes through a blend of the software renderer that can paint rows
// past the end of the window's buffer. Turned by a hair that no one can see, it takes the rotating way instead.
constexpr float kHairDegrees = 0.01f;

// The turn that the matrix is given: the exact ones are those that it makes without sines.
float TurnWithoutFlip(float rotation, Vec2 scale) {
  const float turn = -rotation;
  const bool upright = turn == 0;
  const bool halfTurn = turn == 180 || turn == -180;
  if (!upright && !halfTurn) return turn;
  const float cosine = upright ? 1 : -1;
  return cosine * scale.x < 0 || cosine * scale.y < 0 ? turn + kHairDegrees : turn;
}

}  // namespace

void Placement::applyTo(QMatrix4x4* matrix) const {
  const QVector3D origin(PivotPoint());
  matrix->translate(QVector3D(offset) + origin);
  matrix->rotate(TurnWithoutFlip(rotation, scale), 0, 0, 1);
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

/*
 * Fits the canvas into the window and turns the window's events into queued input. Mouse, touch
 * and wheel events end here, so Qt Quick's own handling does not see them. Key events are queued
 * and then passed on, so that a focused text field gets them as well. A resize moves and scales
 * the canvas, and ToScreenPoint undoes that for incoming points.
 */
#include "engine/internal/canvas_window.h"

#include "engine/internal/convert.h"
#include "engine/internal/graphic_item.h"

namespace qelmara::engine {
namespace {

// Qt reports 120 for one notch of a common wheel, so an angle of 60 counts as half a step.
constexpr qreal kAnglePerWheelStep = 120;
const QColor kLetterbox(0x24, 0x1e, 0x19);

}  // namespace

CanvasWindow::CanvasWindow() : scene_(*contentItem()) {
  setColor(kLetterbox);
  connect(this, &QWindow::widthChanged, this, &CanvasWindow::FitCanvas);
  connect(this, &QWindow::heightChanged, this, &CanvasWindow::FitCanvas);
}

// The body runs before the members and the base class go, so the window and scene_ still exist
// here.
CanvasWindow::~CanvasWindow() { GraphicItem::ReleaseTextures(); }

// A canvas of 100 by 200 in a window of 300 by 400 would become 200 by 400 with its left edge at
// 50. The corner is rounded to whole pixels.
QRectF CanvasWindow::canvasArea() const {
  const QSizeF fitted = QSizeF(Screen::kWidth, Screen::kHeight).scaled(size(), Qt::KeepAspectRatio);
  return {QPointF(qRound((width() - fitted.width()) / 2), qRound((height() - fitted.height()) / 2)), fitted};
}

void CanvasWindow::FitCanvas() {
  scene_.canvas().setPosition(canvasArea().topLeft());
  scene_.canvas().setScale(canvasArea().width() / Screen::kWidth);
}

Vec2 CanvasWindow::ToScreenPoint(QPointF windowPoint) {
  return CanvasToScreen(scene_.canvas().mapFromScene(windowPoint));
}

bool CanvasWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      QueueMouse(*static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonDblClick:  // Its press has arrived already.
      return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      QueueTouches(*static_cast<QTouchEvent*>(event));
      return true;
    case QEvent::Wheel: {
      const auto& wheel = *static_cast<QWheelEvent*>(event);
      input_.QueueWheel(ToScreenPoint(wheel.position()), FromQt(QPointF(wheel.angleDelta()) / kAnglePerWheelStep));
      return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto& key = *static_cast<QKeyEvent*>(event);
      // Repeats are not new presses, but they still reach the focused item below, as for a held
      // Backspace.
      if (!key.isAutoRepeat()) input_.QueueKey(static_cast<KeyCode>(key.key()), key.type() == QEvent::KeyPress);
      break;
    }
    case QEvent::FocusOut:
      // Once the focus is lost, key releases go elsewhere, so without this a key could stay held.
      input_.ReleaseKeys();
      break;
    default:
      break;
  }
  return QQuickWindow::event(event);
}

void CanvasWindow::QueueMouse(const QMouseEvent& event) {
  const bool isMove = event.type() == QEvent::MouseMove;
  if (!isMove && event.button() != Qt::LeftButton) return;
  const TouchPhase phase = isMove ? TouchPhase::Moved : event.isBeginEvent() ? TouchPhase::Began : TouchPhase::Ended;
  input_.QueuePointer(PointerEvent::kMouseId, phase, ToScreenPoint(event.position()));
}

void CanvasWindow::QueueTouches(const QTouchEvent& event) {
  if (event.type() == QEvent::TouchCancel) {
    // A cancel ends the whole touch sequence, so each known finger is cancelled where it last was.
    for (const Touch& touch : Input::touches())
      input_.QueuePointer(touch.fingerId, TouchPhase::Canceled, touch.position);
    return;
  }
  for (const QEventPoint& point : event.points()) {
    const TouchPhase phase = point.state() == QEventPoint::Pressed    ? TouchPhase::Began
                             : point.state() == QEventPoint::Released ? TouchPhase::Ended
                                                                      : TouchPhase::Moved;
    // One event lists all the fingers on the screen, even those that did not move.
    if (point.state() != QEventPoint::Stationary)
      input_.QueuePointer(point.id(), phase, ToScreenPoint(point.position()));
  }
}

}  // namespace qelmara::engine

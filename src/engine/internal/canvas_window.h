#pragma once

#include <QQuickWindow>

#include "engine/internal/input_state.h"
#include "engine/internal/scene.h"

namespace qelmara::engine {

// Letterboxes the canvas and passes pointer input to InputState in place of Qt's own delivery.
class CanvasWindow : public QQuickWindow {
 public:
  CanvasWindow();
  ~CanvasWindow() override;

  QRectF canvasArea() const;

 protected:
  bool event(QEvent* event) override;

 private:
  void FitCanvas();
  Vec2 ToScreenPoint(QPointF windowPoint);
  void QueueMouse(const QMouseEvent& event);
  void QueueTouches(const QTouchEvent& event);

  InputState input_;
  Scene scene_;
};

}  // namespace qelmara::engine

/*
 * Makes input at two levels. Mouse and key events are sent to the window as Qt events and so pass
 * through CanvasWindow's handling, while fingers and the wheel go straight into InputState's queue
 * as screen points. Composed and committed text goes to the item that has the focus.
 */
#include "engine/input/simulated_input.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include "engine/internal/convert.h"
#include "engine/internal/input_state.h"
#include "engine/internal/scene.h"

namespace qelmara::engine {
namespace {

QQuickWindow* Window() { return Scene::Current().canvas().window(); }

// Without a focused item the text is dropped.
void SendToFocus(QInputMethodEvent& event) {
  if (QQuickItem* focused = Window()->activeFocusItem()) QCoreApplication::sendEvent(focused, &event);
}

}  // namespace

void SimulatedInput::Mouse(TouchPhase phase, Vec2 screenPoint) {
  const QPointF at = Scene::Current().canvas().mapToScene(ScreenToCanvas(screenPoint));
  const bool isMove = phase == TouchPhase::Moved;
  const bool isHeld = isMove || phase == TouchPhase::Began;
  // Any phase but Moved and Began becomes a release. Press and release both name the left button,
  // but only the press lists it as held, which is how isBeginEvent() tells them apart.
  const QEvent::Type type = isMove ? QEvent::MouseMove : isHeld ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
  QMouseEvent event(type, at, at, isMove ? Qt::NoButton : Qt::LeftButton, isHeld ? Qt::LeftButton : Qt::NoButton, {});
  QCoreApplication::sendEvent(Window(), &event);
}

void SimulatedInput::Finger(int fingerId, TouchPhase phase, Vec2 screenPoint) {
  InputState::Current().QueuePointer(fingerId, phase, screenPoint);
}

void SimulatedInput::Wheel(Vec2 screenPoint, float steps) { InputState::Current().QueueWheel(screenPoint, {0, steps}); }

void SimulatedInput::Key(KeyCode key, bool pressed) {
  QKeyEvent event(pressed ? QEvent::KeyPress : QEvent::KeyRelease, static_cast<int>(key), {});
  QCoreApplication::sendEvent(Window(), &event);
}

void SimulatedInput::ComposeText(std::string_view text) {
  QInputMethodEvent event(ToQt(text), {});
  SendToFocus(event);
}

void SimulatedInput::CommitText(std::string_view text) {
  QInputMethodEvent event;
  event.setCommitString(ToQt(text));
  SendToFocus(event);
}

}  // namespace qelmara::engine

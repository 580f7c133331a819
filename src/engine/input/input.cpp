/*
 * Answers questions about the current frame's input by reading InputState, which CanvasWindow and
 * SimulatedInput feed. The nodes under a point are not stored there. They are found anew at each
 * call by walking the item tree from the canvas.
 */
#include "engine/input/input.h"

#include <private/qquickitem_p.h>

#include <QQuickWindow>
#include <ranges>

#include "engine/internal/convert.h"
#include "engine/internal/input_state.h"
#include "engine/internal/node_impl.h"
#include "engine/internal/scene.h"

namespace qelmara::engine {
namespace {

// Qt's key numbers are cast straight to KeyCode and back. Each check tests the last name of a run
// that counts up by itself, so a name inserted before it fails to compile.
static_assert(static_cast<int>(KeyCode::KeypadEnter) == Qt::Key_Enter);
static_assert(static_cast<int>(KeyCode::DownArrow) == Qt::Key_Down);
static_assert(static_cast<int>(KeyCode::Control) == Qt::Key_Control);
static_assert(static_cast<int>(KeyCode::F12) == Qt::Key_F12);

// Searches the children from the last painted back to the first, then the item itself, so the
// topmost hit comes first. An invisible item, or a node with blocksRaycasts off, takes its whole
// subtree out of the search.
void CollectHits(QQuickItem& item, Vec2 screenPoint, std::vector<Node*>& hits) {
  Scene& scene = Scene::Current();
  if (!item.isVisible()) return;
  if (const Node* node = scene.ExistingNodeOf(item); node != nullptr && !node->impl().blocksRaycasts) return;

  const auto isInside = [&] { return item.contains(item.mapFromItem(&scene.canvas(), ScreenToCanvas(screenPoint))); };
  // Children of a clipping item cannot be hit outside it; without clipping, those beyond its edge
  // still can.
  if (item.clip() && !isInside()) return;
  const QList<QQuickItem*> children = QQuickItemPrivate::get(&item)->paintOrderChildItems();
  for (QQuickItem* child : children | std::views::reverse) CollectHits(*child, screenPoint, hits);

  if (!item.property("raycastTarget").toBool() || !isInside()) return;
  if (Node& node = scene.NodeOf(item); node.AcceptsPoint(screenPoint)) hits.push_back(&node);
}

}  // namespace

Vec2 Input::pointerPosition() { return InputState::Current().pointerPosition_; }
bool Input::pointerDown() { return InputState::Current().pointerDown_; }
bool Input::pointerHeld() { return InputState::Current().pointerHeld_; }
bool Input::pointerUp() { return InputState::Current().pointerUp_; }
float Input::wheelSteps() { return InputState::Current().wheelSteps_; }
std::span<const Touch> Input::touches() { return InputState::Current().touches_; }

// A key in newKeys_ counts as held even when heldKeys_ does not have it.
bool Input::GetKey(KeyCode key) { return InputState::Current().heldKeys_.contains(key) || GetKeyDown(key); }
bool Input::GetKeyDown(KeyCode key) { return InputState::Current().newKeys_.contains(key); }

bool Input::isTyping() {
  const QQuickItem* focused = Scene::Current().canvas().window()->activeFocusItem();
  return focused != nullptr && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

Signal<Node&, PressStep>& Input::onPressStep() {
  static Signal<Node&, PressStep> steps;
  return steps;
}

std::vector<Node*> Input::RaycastAll(Vec2 screenPoint) {
  std::vector<Node*> hits;
  CollectHits(Scene::Current().canvas(), screenPoint, hits);
  return hits;
}

}  // namespace qelmara::engine

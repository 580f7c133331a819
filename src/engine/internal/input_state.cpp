/*
 * Replays the input queued since the last frame and turns it into calls on nodes. Each sample
 * first updates the pointer and touch state that code can poll, then the press of its pointer,
 * which sends down, drag, up and click. The wheel comes last, at the pointer's newest position.
 * Handlers run in the middle of this, so node references are tested again after each call that may
 * have changed them.
 */
#include "engine/internal/input_state.h"

#include <QQuickWindow>
#include <cmath>

#include "engine/internal/scene.h"

namespace qelmara::engine {
namespace {

constexpr float kDragThreshold = 20;

InputState* current = nullptr;

// The search begins with the node itself and gives null when no ancestor fits either.
template <typename Predicate>
Node* NearestUpwards(Node* node, Predicate wanted) {
  while (node != nullptr && !wanted(*node)) node = node->parent();
  return node;
}

Node* TopHit(Vec2 point) {
  const std::vector<Node*> hits = Input::RaycastAll(point);
  return hits.empty() ? nullptr : hits.front();
}

Node* PressHandler(Node* hit) { return NearestUpwards(hit, std::mem_fn(&Node::HandlesPress)); }

void Deliver(Node& node, PressStep step, PointerEvent& event) {
  Input::onPressStep().Emit(node, step);
  switch (step) {
    case PressStep::Down:
      return node.OnPointerDown(event);
    case PressStep::Up:
      return node.OnPointerUp(event);
    case PressStep::Click:
      return node.OnPointerClick(event);
  }
}

// Typing goes on only if the focused item's node lies inside the pressed one; a press that no node
// handles ends it too.
void EndTypingUnlessOn(const Node* pressed) {
  Scene& scene = Scene::Current();
  QQuickItem* focused = scene.canvas().window()->activeFocusItem();
  if (Input::isTyping() && (pressed == nullptr || !scene.NodeOf(*focused).IsInside(*pressed))) focused->setFocus(false);
}

}  // namespace

InputState::InputState() { current = this; }
InputState::~InputState() { current = nullptr; }
InputState& InputState::Current() { return *current; }

void InputState::QueueWheel(Vec2 position, Vec2 steps) {
  QueuePointer(PointerEvent::kMouseId, TouchPhase::Moved, position);
  // Steps add up until the next frame, so several notches arrive as one scroll.
  queuedWheel_ = queuedWheel_ + steps;
}

void InputState::QueueKey(KeyCode key, bool pressed) {
  if (pressed) {
    heldKeys_.insert(key);
    // A key pressed and released between two frames is no longer held, but still counts as new in
    // the next frame.
    queuedKeys_.insert(key);
  } else {
    heldKeys_.erase(key);
  }
}

void InputState::BeginFrame() {
  pointerDown_ = pointerUp_ = false;
  newKeys_ = std::exchange(queuedKeys_, {});
  // Touches that ended stay listed through the frame in which they ended and go only now.
  std::erase_if(touches_, [](const Touch& touch) { return !touch.isActive(); });
  for (Touch& touch : touches_) touch = {touch.fingerId, TouchPhase::Stationary, touch.position, {}};

  // After a press or release the pointer rests until the next frame, so that code that polls sees each of them.
  std::set<int> resting;
  // Given Began, Moved, Ended from one pointer, this frame applies Began and stops; the next
  // applies the other two. The loop stops for samples of other pointers behind it as well, which
  // keeps the queue in order.
  while (!queue_.empty() && !resting.contains(queue_.front().pointerId)) {
    const Sample sample = queue_.front();
    queue_.pop_front();
    if (sample.phase != TouchPhase::Moved) resting.insert(sample.pointerId);
    Apply(sample);
  }
  DeliverWheel();
}

void InputState::Apply(const Sample& sample) {
  TrackPointer(sample);
  if (sample.pointerId != PointerEvent::kMouseId) TrackTouch(sample);
  if (sample.phase == TouchPhase::Began) return BeginPress(sample);

  const auto found = presses_.find(sample.pointerId);
  if (found == presses_.end()) return;
  // The position of a release counts as a last move, so a drag can still start or advance before
  // it ends.
  MovePress(found->second, sample.position);
  if (sample.phase == TouchPhase::Moved) return;
  // The press leaves the map before its handlers run, so a call to CancelPresses from one of them
  // cannot end it twice.
  Press press = presses_.extract(found).mapped();
  if (sample.phase == TouchPhase::Canceled) press.event.eligibleForClick = false;
  EndPress(press);
}

void InputState::TrackPointer(const Sample& sample) {
  // The first pointer to act while nothing is pressed becomes the one that is polled; further
  // fingers do not replace it until all presses are over.
  if (presses_.empty()) primaryId_ = sample.pointerId;
  if (sample.pointerId != primaryId_) return;
  pointerPosition_ = sample.position;
  if (sample.phase == TouchPhase::Moved) return;
  pointerHeld_ = sample.phase == TouchPhase::Began;
  (pointerHeld_ ? pointerDown_ : pointerUp_) = true;
}

// Movement adds up within a frame: from x 0 to 3 and on to 5, the delta becomes 3 and then 5.
void InputState::TrackTouch(const Sample& sample) {
  const auto touch = std::ranges::find(touches_, sample.pointerId, &Touch::fingerId);
  if (touch == touches_.end()) {
    touches_.push_back({sample.pointerId, sample.phase, sample.position, {}});
  } else {
    *touch = {sample.pointerId, sample.phase, sample.position,
              touch->deltaPosition + sample.position - touch->position};
  }
}

void InputState::BeginPress(const Sample& sample) {
  Node* hit = TopHit(sample.position);
  Press& press = presses_[sample.pointerId];
  // A press without a handler is recorded too, because `hit` may still lead to a node that takes
  // the drag.
  press = {{sample.pointerId, sample.position, sample.position, {}}, hit, PressHandler(hit), {}};
  EndTypingUnlessOn(press.pressed.get());
  if (press.pressed) Deliver(*press.pressed, PressStep::Down, press.event);
}

void InputState::MovePress(Press& press, Vec2 position) {
  PointerEvent& event = press.event;
  if (position == event.position) return;
  event.delta = position - event.position;
  event.position = position;

  const Vec2 travel = position - event.pressPosition;
  // Distance is taken from the press point, so a slow drag counts as well: a travel of (12, 16) is
  // 20 long and starts it.
  if (!event.dragging && std::hypot(travel.x, travel.y) >= kDragThreshold) {
    press.dragged = NearestUpwards(press.hit.get(), [&](const Node& node) { return node.HandlesDrag(event); });
    // With no taker the press can still become a click, and the next move asks again.
    if (!press.dragged) return;
    event.dragging = true;
    // When another node takes the drag, the pressed one gets its Up now and is forgotten, so it
    // gets no second Up and no click.
    if (press.pressed && press.pressed.get() != press.dragged.get()) {
      Deliver(*std::exchange(press.pressed, {}), PressStep::Up, event);
    }
    if (press.dragged) press.dragged->OnBeginDrag(event);
  }
  if (press.dragged) press.dragged->OnDrag(event);
}

void InputState::EndPress(Press& press) {
  PointerEvent& event = press.event;
  if (press.pressed) Deliver(*press.pressed, PressStep::Up, event);
  // The release must lead to the same press handler, though not to the same hit: letting go over a
  // child that handles no press still clicks its pressed parent.
  if (press.pressed && event.eligibleForClick && !event.dragging &&
      Input::PressTargetAt(event.position) == press.pressed.get()) {
    Deliver(*press.pressed, PressStep::Click, event);
  }
  if (press.dragged) press.dragged->OnEndDrag(event);
}

void InputState::DeliverWheel() {
  PointerEvent event{PointerEvent::kMouseId, pointerPosition_, pointerPosition_, std::exchange(queuedWheel_, {})};
  wheelSteps_ = 0;
  if (event.delta == Vec2{}) return;
  if (Node* hit = TopHit(event.position)) {
    // The scroll is offered upwards until a node accepts it. Polled steps stay 0 even if all
    // refuse, since they are set only when nothing lies under the pointer.
    NearestUpwards(hit, [&](Node& node) { return node.OnScroll(event); });
  } else {
    wheelSteps_ = event.delta.y;
  }
}

Node* Input::PressTargetAt(Vec2 screenPoint) { return PressHandler(TopHit(screenPoint)); }

void Input::CancelPresses() {
  for (auto& [id, press] : current->presses_) {
    // The entry stays in the map with its nodes cleared, so the loop's iterator holds and the
    // pointer's later moves and release find a press that does nothing.
    InputState::Press ended = std::exchange(press, {press.event, {}, {}, {}});
    ended.event.eligibleForClick = false;
    current->EndPress(ended);
  }
}

}  // namespace qelmara::engine

/*
 * Holds the input that waits for the next frame beside the state that belongs to the current one.
 * BeginFrame moves the first into the second and may leave pointer samples queued for a later
 * frame. Held keys are the exception, as they change at the moment of queuing.
 */
#pragma once

#include <deque>
#include <map>
#include <set>

#include "engine/input/input.h"

namespace qelmara::engine {

// Collects the window's input between frames, and at the start of each frame hands it to the nodes.
class InputState {
 public:
  InputState();
  ~InputState();
  static InputState& Current();

  void QueuePointer(int pointerId, TouchPhase phase, Vec2 position) { queue_.push_back({pointerId, phase, position}); }
  void QueueWheel(Vec2 position, Vec2 steps);
  void QueueKey(KeyCode key, bool pressed);
  // Keys already queued as new are kept and still show up in the next frame.
  void ReleaseKeys() { heldKeys_.clear(); }
  void BeginFrame();

 private:
  friend class Input;

  struct Sample {
    int pointerId;
    TouchPhase phase;
    Vec2 position;
  };
  // `hit` is the top node under the press, `pressed` the nearest one from there upwards that
  // handles presses, and `dragged` stays empty until a drag starts.
  struct Press {
    PointerEvent event;
    NodeRef<> hit;
    NodeRef<> pressed;
    NodeRef<> dragged;
  };

  void Apply(const Sample& sample);
  void TrackPointer(const Sample& sample);
  void TrackTouch(const Sample& sample);
  void BeginPress(const Sample& sample);
  void MovePress(Press& press, Vec2 position);
  void EndPress(Press& press);
  void DeliverWheel();

  std::deque<Sample> queue_;
  Vec2 queuedWheel_;
  std::set<KeyCode> queuedKeys_;

  std::map<int, Press> presses_;
  std::vector<Touch> touches_;
  int primaryId_ = PointerEvent::kMouseId;
  Vec2 pointerPosition_;
  bool pointerDown_ = false;
  bool pointerHeld_ = false;
  bool pointerUp_ = false;
  float wheelSteps_ = 0;
  std::set<KeyCode> heldKeys_;
  std::set<KeyCode> newKeys_;
};

}  // namespace qelmara::engine

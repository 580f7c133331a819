#pragma once

#include <array>
#include <functional>
#include <memory>

#include "base/signal.h"
#include "engine/tween/ease.h"

namespace qelmara::engine {

class Node;

enum class LoopType { Restart, Yoyo, Incremental };

// A handle to an animation on the frame clock. A new tween plays by itself from the next update, and dropping the
// handle does not stop it. A default-made or killed handle ignores every call.
class Tween {
 public:
  static constexpr int kEndless = -1;
  using Channels = std::array<float, 4>;

  Tween() = default;

  // From whatever `get` gives when the tween starts, to `end`. The easing is OutQuad unless set.
  static Tween To(std::function<Channels()> get, std::function<void(const Channels&)> set, Channels end,
                  float duration);
  static Tween Value(float from, float to, float duration, std::function<void(float)> set);
  // Adds `offsetAt(progress)` to the starting value. The easing is linear unless set.
  static Tween Wobble(std::function<Channels()> get, std::function<void(const Channels&)> set,
                      std::function<Channels(float)> offsetAt, float duration);
  static Tween DelayedCall(float delay, Action action);
  static Tween Sequence();

  Tween SetDelay(float seconds);
  Tween SetEase(Ease ease);
  Tween SetEase(std::function<float(float)> curve);
  Tween SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween SetRelative(bool relative = true);  // The end is an offset from the start.
  Tween From(bool relative = false);        // Jumps to the end value now and plays back to the present one.
  Tween SetSnapping(bool snapping = true);  // Whole numbers only.
  Tween SetRealTime(bool realTime = true);
  Tween SetAutoKill(bool autoKill);
  Tween SetTarget(const Node& node);  // Dies with the node and answers to KillTweensOf.
  Tween OnComplete(Action action);

  // A sequence takes over the tweens given to it.
  Tween Append(Tween tween);
  Tween Join(Tween tween);  // Starts together with the one last appended.
  Tween Insert(float time, Tween tween);
  Tween AppendInterval(float seconds);

  bool isActive() const;
  void Play();
  void Pause();
  void Rewind();
  void Restart();
  // Jumps to the end and runs the completion. An endless tween has no end and plays on.
  void Complete();
  // Stops where it is, without the completion, unless asked to complete first.
  void Kill(bool complete = false);

  static void KillTweensOf(const Node& node, bool complete = false);
  static void KillAll();
  static void UpdateAll();

  struct State;

 private:
  explicit Tween(std::shared_ptr<State> state) : state_(std::move(state)) {}
  static Tween Start(float duration, Ease ease);
  template <typename Change>
  Tween Edit(Change change);

  std::shared_ptr<State> state_;
};

}  // namespace qelmara::engine

/*
 * Advances tweens from one shared list. UpdateAll adds the frame's time to each playing tween
 * through State::Seek, which works out the loop and the progress; Show then eases that and hands
 * it to the setter or, in a sequence, to the Seek of each child. Tween is a handle to a shared
 * State, and its setters go through Edit. Callbacks may start, change or kill tweens midway, so
 * lists are copied before they are walked and `alive` is checked again after calling out. A tween
 * put into a sequence is driven by that sequence and no longer by UpdateAll.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>
#include <vector>

#include "base/diagnostics/log.h"
#include "base/routines/frame_clock.h"
#include "engine/node.h"

namespace qelmara::engine {

struct Tween::State {
  struct Child {
    float start;
    std::shared_ptr<State> tween;
  };

  float total() const {
    // An endless tween never reaches its end, so it never completes. Otherwise a delay of 0.5 and
    // 3 loops of 2 seconds make 6.5; the delay counts once.
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
  }
  bool isTargetGone() const { return target != nullptr && targetLifetime.expired(); }

  void Seek(float time);
  void Show(int loop, float progress);
  void ShowChildren(float time);
  void ShowValue(int loop, float eased);
  void Kill();

  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::function<float(float)> ease;
  bool relative = false;
  bool snapping = false;
  bool realTime = false;
  bool autoKill = true;
  const Node* target = nullptr;
  std::weak_ptr<void> targetLifetime;
  Action onUpdate;
  Action onComplete;

  std::function<Channels()> get;
  std::function<void(const Channels&)> set;
  std::function<Channels(float)> offsetAt;
  // Read when the tween first shows something, not when it is made, so a delayed or appended tween
  // sets out from wherever the property is by then. From() fills it earlier.
  std::optional<Channels> start;
  Channels end{};

  std::vector<Child> children;
  float lastAppendedAt = 0;
  // The time last shown to the children, kept to tell whether the sequence is moving backwards.
  float childTime = -1;

  bool alive = true;
  bool playing = true;
  bool nested = false;
  bool touched = false;  // It has shown something since it was made or rewound.
  bool finished = false;
  float elapsed = 0;
  int currentLoop = 0;
};

namespace {

using State = Tween::State;
// Below zero, so that a child without a delay also counts as not yet started. At 0 it would count
// as running.
constexpr float kBeforeStart = -1;

std::vector<std::shared_ptr<State>>& Running() {
  // Never destroyed, so it can still be used while other statics are torn down at exit.
  static auto& running = *new std::vector<std::shared_ptr<State>>;
  return running;
}

Tween::Channels Sum(Tween::Channels a, const Tween::Channels& b) {
  std::ranges::transform(a, b, a.begin(), std::plus());
  return a;
}

}  // namespace

void Tween::State::Seek(float time) {
  // Comes before any getter or setter can touch the freed node. The tween dies without its
  // completion.
  if (isTargetGone()) Kill();
  if (!alive) return;
  elapsed = std::clamp(time, 0.f, total());
  if (time < delay) {
    // A tween that has shown something goes back to its start value; one still waiting leaves the
    // property alone.
    if (std::exchange(touched, false)) children.empty() ? ShowValue(0, 0) : ShowChildren(kBeforeStart);
    finished = false;
    currentLoop = 0;
    return;
  }
  const bool atEnd = elapsed >= total();
  // A sequence keeps seeking children that ended earlier. They must not write again or complete
  // twice.
  if (atEnd && finished) return;
  touched = true;
  finished = atEnd;

  // Counts loops with a fraction: a delay of 1, a duration of 2 and an elapsed time of 6 give 2.5,
  // so loop 2 at 0.5. At the end of 3 loops it is 3, and the next line keeps loop 2 so that the
  // progress is 1 instead of 0 of a fourth loop. A duration of zero is never divided by.
  const float played = atEnd || duration <= 0 ? static_cast<float>(std::max(loops, 1)) : (elapsed - delay) / duration;
  const int loop = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(played);
  // A frame may step over the end of a loop. The children are first brought to that end, so that
  // late ones still finish, and then rewound for the new loop. Yoyo turns round there and needs no
  // rewind.
  if (loop > currentLoop && !children.empty()) {
    Show(currentLoop, 1);
    if (loopType != LoopType::Yoyo) ShowChildren(kBeforeStart);
  }
  currentLoop = loop;
  Show(loop, played - static_cast<float>(loop));
  if (alive) Invoke(onUpdate);
  // The update callback may have killed or rewound the tween, and then it must not complete.
  if (!atEnd || !alive || !finished) return;

  playing = false;
  // Copied because Kill clears it. Killing first lets the callback see a tween that is no longer
  // active; a nested one stays alive so that its sequence can play it again.
  const Action completion = onComplete;
  if (autoKill && !nested) Kill();
  Invoke(completion);
}

void Tween::State::Show(int loop, float progress) {
  // Mirrored before easing, so the way back retraces the same curve: 0.25 into loop 1 shows 0.75.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
  const float eased = ease(progress);
  children.empty() ? ShowValue(loop, eased) : ShowChildren(eased * duration);
}

void Tween::State::ShowChildren(float time) {
  const bool backwards = time < std::exchange(childTime, time);
  // A callback may add to the sequence or kill it.
  std::vector<Child> order = children;
  // Going back, the last child is undone first. If two children move the same property, the
  // earlier one's start value is then written last and stays.
  if (backwards) std::ranges::reverse(order);
  for (const Child& child : order) {
    // At the very end rounding must not leave a child unfinished.
    if (alive) child.tween->Seek(time >= duration ? child.tween->total() : time - child.start);
  }
}

void Tween::State::ShowValue(int loop, float eased) {
  if (!set) return;
  if (!start) {
    start = get();
    if (relative) end = Sum(end, *start);
  }
  // Each loop goes on from the last: from 0 to 10, halfway through loop 2 is 2.5, so 25. lerp
  // carries on past the end, which also lets curves overshoot.
  if (loopType == LoopType::Incremental) eased += static_cast<float>(loop);
  Channels value;
  std::ranges::transform(*start, end, value.begin(),
                         [eased](float from, float to) { return std::lerp(from, to, eased); });
  if (offsetAt) value = Sum(*start, offsetAt(eased));
  if (snapping) std::ranges::transform(value, value.begin(), [](float channel) { return std::nearbyint(channel); });
  set(value);
}

void Tween::State::Kill() {
  alive = playing = false;
  // Callbacks often hold the tween's own handle.
  onUpdate = onComplete = nullptr;
  for (const Child& child : children) child.tween->Kill();
}

// On an empty or dead handle the change is skipped and a handle still comes back, so chained calls
// need no checks.
template <typename Change>
Tween Tween::Edit(Change change) {
  // A callback may overwrite this very handle.
  const Tween self = *this;
  if (self.isActive()) change(*self.state_);
  return self;
}

Tween Tween::Start(float duration, Ease ease) {
  // The tween is in the running list and playing from the start, so it needs no Play(). Its
  // settings can be chained before the next UpdateAll.
  Tween tween(Running().emplace_back(std::make_shared<State>()));
  tween.state_->duration = std::max(duration, 0.f);
  return tween.SetEase(ease);
}

Tween Tween::To(std::function<Channels()> get, std::function<void(const Channels&)> set, Channels end, float duration) {
  return Start(duration, Ease::OutQuad).Edit([&](State& state) {
    state.get = std::move(get);
    state.set = std::move(set);
    state.end = end;
  });
}

Tween Tween::Value(float from, float to, float duration, std::function<void(float)> set) {
  return To([from] { return Channels{from}; }, [set = std::move(set)](const Channels& value) { set(value[0]); }, {to},
            duration);
}

Tween Tween::Wobble(std::function<Channels()> get, std::function<void(const Channels&)> set,
                    std::function<Channels(float)> offsetAt, float duration) {
  // Linear, because the easing is left to `offsetAt`, which gets the plain progress.
  return To(std::move(get), std::move(set), {}, duration).SetEase(Ease::Linear).Edit([&](State& state) {
    state.offsetAt = std::move(offsetAt);
  });
}

Tween Tween::DelayedCall(float delay, Action action) {
  return Start(delay, Ease::Linear).OnComplete(std::move(action));
}
// Has no length until Insert stretches it. Linear easing lets the children run at their own pace.
Tween Tween::Sequence() { return Start(0, Ease::Linear); }

Tween Tween::SetDelay(float seconds) {
  return Edit([&](State& state) { state.delay = seconds; });
}
Tween Tween::SetEase(Ease ease) {
  return SetEase([ease](float progress) { return Evaluate(ease, progress); });
}
Tween Tween::SetEase(std::function<float(float)> curve) {
  return Edit([&](State& state) { state.ease = std::move(curve); });
}
Tween Tween::SetRelative(bool relative) {
  return Edit([&](State& state) { state.relative = relative; });
}
Tween Tween::SetSnapping(bool snapping) {
  return Edit([&](State& state) { state.snapping = snapping; });
}
Tween Tween::SetRealTime(bool realTime) {
  return Edit([&](State& state) { state.realTime = realTime; });
}
Tween Tween::SetAutoKill(bool autoKill) {
  return Edit([&](State& state) { state.autoKill = autoKill; });
}
Tween Tween::OnComplete(Action action) {
  return Edit([&](State& state) { state.onComplete = std::move(action); });
}

Tween Tween::SetLoops(int loops, LoopType type) {
  return Edit([&](State& state) {
    state.loops = loops == 0 ? 1 : loops;
    state.loopType = type;
  });
}

Tween Tween::From(bool relative) {
  return Edit([&](State& state) {
    // Sequences have no value of their own, and a wobble has no end to swap.
    if (!state.set || state.offsetAt) return;
    const Channels present = state.get();
    // With the property at 100 and an end of 30, this runs from 30 to 100, or from 130 to 100 when
    // relative. The start is set at once, so the old value isn't shown for another frame.
    state.start = relative ? Sum(state.end, present) : state.end;
    state.end = present;
    state.set(*state.start);
  });
}

Tween Tween::SetTarget(const Node& node) {
  return Edit([&](State& state) {
    state.target = &node;
    state.targetLifetime = node.lifetime();
  });
}

Tween Tween::Insert(float time, Tween tween) {
  return Edit([&](State& state) {
    if (!tween.isActive()) return;
    State& child = *tween.state_;
    child.nested = true;
    if (child.loops < 0) child.loops = 1;  // A sequence cannot wait for ever.
    // Keeps the children sorted by start, and those with equal starts in the order they were
    // added.
    const auto later = std::ranges::upper_bound(state.children, time, {}, &State::Child::start);
    state.children.insert(later, {time, tween.state_});
    // The child's length is taken now, so its delay, duration and loops must be set before it is
    // added.
    state.duration = std::max(state.duration, time + child.total());
  });
}

Tween Tween::Append(Tween tween) {
  // Remembers the old end as the start that later Joins share. Append a 1 second tween, join one
  // of 3 seconds, and the next Append starts at 3.
  return Edit([](State& state) { state.lastAppendedAt = state.duration; }).Join(std::move(tween));
}

Tween Tween::Join(Tween tween) { return Insert(state_ ? state_->lastAppendedAt : 0, std::move(tween)); }
Tween Tween::AppendInterval(float seconds) { return Append(DelayedCall(seconds, nullptr)); }

bool Tween::isActive() const { return state_ && state_->alive && !state_->isTargetGone(); }
void Tween::Play() {
  // A finished tween stays stopped until it is rewound.
  Edit([](State& state) { state.playing = !state.finished; });
}
void Tween::Pause() {
  Edit([](State& state) { state.playing = false; });
}
void Tween::Rewind() {
  Edit([](State& state) { state.Seek(kBeforeStart); }).Pause();
}
void Tween::Restart() {
  // The seek must come first: it clears `finished`, without which Play() would do nothing.
  Edit([](State& state) { state.Seek(kBeforeStart); }).Play();
}

void Tween::Complete() {
  Edit([](State& state) {
    // An endless tween has no end to jump to and is left as it is.
    if (state.loops > 0) state.Seek(state.total());
  });
}

void Tween::Kill(bool complete) {
  Tween self = *this;
  // Completing may already kill the tween, and then the Edit below does nothing.
  if (complete) self.Complete();
  self.Edit(std::mem_fn(&State::Kill));
}

void Tween::KillTweensOf(const Node& node, bool complete) {
  for (const auto& state : std::vector(Running())) {
    // Children of a sequence are passed over, even if they move this node; they end with their
    // sequence or when the node is freed.
    if (state->target == &node && !state->nested) Tween(state).Kill(complete);
  }
}

void Tween::KillAll() {
  // The list is emptied before the tweens are killed, and no completion runs.
  for (const auto& state : std::exchange(Running(), {})) state->Kill();
}

void Tween::UpdateAll() {
  std::erase_if(Running(), [](const auto& state) { return !state->alive || state->nested; });
  // Tweens started by a callback during this walk aren't in the copy and take their first step in
  // the next update.
  for (const auto& state : std::vector(Running())) {
    if (!state->playing || state->nested) continue;
    const float step = state->realTime ? FrameClock::unscaledDeltaTime() : FrameClock::deltaTime();
    // A tween whose step fails is killed, so the same error doesn't come back every frame.
    if (!RunGuarded("[Tween]", [&] { state->Seek(state->elapsed + step); })) state->Kill();
  }
}

}  // namespace qelmara::engine

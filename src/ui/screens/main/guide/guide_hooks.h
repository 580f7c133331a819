#pragma once

#include <optional>

#include "base/geometry.h"
#include "engine/node.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/main/guide/force_guide_routine.h"

namespace qelmara::guide {

// The controller of a shown screen, or null.
template <typename T>
T* Shown() {
  T* ui = UIManager::Instance().GetUI<T>();
  return ui != nullptr && ui->IsShow() ? ui : nullptr;
}

// Asks a screen's guide hook; nothing while the screen is not shown.
template <typename T>
GuideTargetGetter Hook(std::optional<Rect> (T::*hook)() const) {
  return [hook]() -> std::optional<Rect> {
    const T* ui = Shown<T>();
    return ui != nullptr ? (ui->*hook)() : std::nullopt;
  };
}

template <typename T, typename Arg>
GuideTargetGetter Hook(std::optional<Rect> (T::*hook)(Arg) const, Arg arg) {
  return [hook, arg]() -> std::optional<Rect> {
    const T* ui = Shown<T>();
    return ui != nullptr ? (ui->*hook)(arg) : std::nullopt;
  };
}

template <typename T>
ForceGuideRoutine::Condition IsShown() {
  return [] { return UIManager::Instance().IsUIShow<T>(); };
}

// A step closed by its ✕ opens nothing, and waiting for its screen would hold this guide, and every later one, for
// ever: the guide ends there instead.
template <typename T>
bool Left() {
  return !UIManager::Instance().IsUIShow<T>();
}

// Whether an intercepting step's action opened its screen, shown or still loading: one left by its ✕ opened none.
// Asked of the screen, not of a flag the action sets: a lambda that captured a shared flag, made inside the co_await,
// freed the flag while the guide still read it, and the heap broke some tests later.
template <typename T>
bool Opened() {
  return UIManager::Instance().IsUIOpenInStack<T>();
}

template <typename T>
Routine WaitShow() {
  co_await ForceGuideRoutine::WaitShow(ScreenTraits<T>::kId);
}

template <typename T>
Routine WaitClose() {
  co_await ForceGuideRoutine::WaitClose(ScreenTraits<T>::kId);
}

// The dialog's first green button.
GuideTargetGetter NotifyConfirmButton();

// Scrolls the lists that hold a target until its middle is in sight, since the dimming stops the player's drags.
void BringIntoView(const engine::Node& target);

}  // namespace qelmara::guide

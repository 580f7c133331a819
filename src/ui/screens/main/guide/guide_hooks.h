#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/geometry.h"
#include "engine/node.h"
#include "gameplay/newgame/guide_manager.h"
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

// The step after a guide's last on a screen whose closing starts the next guide: a screen left with nothing lit reads
// as the tutorial stuck, so it lights the screen's back button. Closed by that button, while this guide still runs, the
// screen's own start of the next guide is refused: the next one follows this one's end instead. Left by the overlay's
// ✕, the screen starts it as it closes.
template <typename T>
Routine ShowWayBack(std::string text, int nextGuideId) {
  if (Left<T>()) co_return;
  co_await ForceGuideRoutine::ShowUntil(Hook(&T::TryGetBackButtonRect), std::move(text), [] { return Left<T>(); });
  if (Left<T>()) GuideManager::Instance().StartAfterRunning(nextGuideId);
}

// The dialog's first green button.
GuideTargetGetter NotifyConfirmButton();

// The goods of the player's household this year, as "「精米」两份、「腌鱼」一份": those still short of the year's need,
// or the whole need of each but the one left out.
std::string HouseholdGoodsWords(bool shortOnly, std::string_view leaveOut = {});

// Scrolls the lists that hold a target until its middle is in sight, since the dimming stops the player's drags.
void BringIntoView(const engine::Node& target);

}  // namespace qelmara::guide

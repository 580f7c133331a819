#pragma once

#include "engine/widgets/selectable.h"

namespace qelmara::engine {

// A control with one click handler.
class Button : public Selectable {
 public:
  using Selectable::Selectable;

  // Replaces the handler, so a list row may be bound again in every pass.
  void OnClick(Action handler) { onClick_ = std::move(handler); }
  // Runs the handler as a tap would: not while the button is hidden or not interactable.
  void Click() {
    if (activeInHierarchy() && interactable()) InvokeClick();
  }

  void OnPointerClick(PointerEvent&) override { Click(); }

 private:
  void InvokeClick() { Invoke(onClick_); }

  Action onClick_;
};

}  // namespace qelmara::engine

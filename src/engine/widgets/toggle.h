/*
 * Flips the isOn property at each click while the switch is interactable, and otherwise leaves it
 * alone.
 */
#pragma once

#include "engine/widgets/selectable.h"

namespace qelmara::engine {

// An on-off switch.
class Toggle : public Selectable {
 public:
  using Selectable::Selectable;

  void OnPointerClick(PointerEvent&) override {
    if (interactable()) Set("isOn", !isOn());
  }

 private:
  bool isOn() const { return GetBool("isOn"); }
};

}  // namespace qelmara::engine

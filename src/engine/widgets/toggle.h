#pragma once

#include "engine/widgets/selectable.h"

namespace qelmara::engine {

// An on-off switch.
class Toggle : public Selectable {
 public:
  using Selectable::Selectable;

  void SetIsOnWithoutNotify(bool on) { Set("isOn", on); }

  void OnPointerClick(PointerEvent&) override {
    if (interactable()) SetIsOnWithoutNotify(!isOn());
  }

 private:
  bool isOn() const { return GetBool("isOn"); }
};

}  // namespace qelmara::engine

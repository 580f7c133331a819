#pragma once

#include "engine/widgets/selectable.h"

namespace qelmara::engine {

// An on-off switch.
class Toggle : public Selectable {
 public:
  using Selectable::Selectable;

  void SetIsOnWithoutNotify(bool on) { Set("isOn", on); }
  void OnValueChanged(std::function<void(bool)> handler) { onValueChanged_ = std::move(handler); }

  void OnPointerClick(PointerEvent&) override {
    if (interactable()) SetIsOn(!isOn());
  }

 private:
  void SetIsOn(bool on) {
    if (on == isOn()) return;
    SetIsOnWithoutNotify(on);
    Invoke(onValueChanged_, on);
  }
  bool isOn() const { return GetBool("isOn"); }

  std::function<void(bool)> onValueChanged_;
};

}  // namespace qelmara::engine

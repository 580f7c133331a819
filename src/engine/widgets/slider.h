#pragma once

#include "engine/widgets/selectable.h"

namespace qelmara::engine {

// A horizontal slider. When it is not interactable it serves as a progress bar.
class Slider : public Selectable {
 public:
  using Selectable::Selectable;

  float minValue() const { return GetFloat("minValue"); }
  float maxValue() const { return GetFloat("maxValue"); }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // Brings the value into the new range without notifying.
  void SetRange(float minValue, float maxValue);
  void SetWholeNumbers(bool whole) { Set("wholeNumbers", whole); }
  void OnValueChanged(std::function<void(float)> handler) { onValueChanged_ = std::move(handler); }

  bool HandlesPress() const override { return interactable(); }
  bool HandlesDrag(const PointerEvent&) const override { return interactable(); }
  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 private:
  float value() const { return GetFloat("value"); }

  std::function<void(float)> onValueChanged_;
};

}  // namespace qelmara::engine

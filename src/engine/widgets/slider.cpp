/*
 * Keeps a slider's value inside its range and turns a press or drag along the track into a value.
 * Both setters share one path that rounds and clamps, and only SetValue goes on to call the
 * handler.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

namespace qelmara::engine {

void Slider::SetValue(float value) {
  const float before = this->value();
  SetValueWithoutNotify(value);
  if (this->value() != before) Invoke(onValueChanged_, this->value());
}

void Slider::SetValueWithoutNotify(float value) {
  if (GetBool("wholeNumbers")) value = std::nearbyint(value);
  // Unlike std::clamp, this stays defined when the minimum exceeds the maximum: the minimum wins.
  Set("value", std::max(minValue(), std::min(value, maxValue())));
}

void Slider::SetRange(float minValue, float maxValue) {
  Set("minValue", minValue);
  Set("maxValue", maxValue);
  SetValueWithoutNotify(value());
}

void Slider::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
  const float inset = GetFloat("trackInset");
  const float track = size().x - 2 * inset;
  // With a range of 0 to 10 and a track 200 long, a point 50 past the track's start gives 2.5. A
  // point beyond either end extrapolates, and the setter clamps it.
  if (track > 0)
    SetValue(std::lerp(minValue(), maxValue(), (ScreenToLocal(event.position).x - rect().x - inset) / track));
}

}  // namespace qelmara::engine

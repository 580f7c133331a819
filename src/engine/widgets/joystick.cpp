/*
 * Turns a drag into a tilt measured from the point of the press, and publishes it through layout
 * properties.
 */
#include "engine/widgets/joystick.h"

#include <algorithm>

namespace qelmara::engine {

void Joystick::OnPointerDown(PointerEvent& event) {
  GetNode("stick")->SetScreenPosition(event.position);
  Set("pressed", true);
}

void Joystick::OnDrag(PointerEvent& event) {
  if (!GetBool("pressed")) return;
  const Vec2 tilt = (event.position - event.pressPosition) / GetFloat("reach");
  // With a reach of 100, a drag of (300, 400) gives (3, 4), whose length of 5 scales it to (0.6,
  // 0.8). Shorter tilts stay as they are.
  Tilt(tilt / std::max(1.f, tilt.length()));
}

void Joystick::Tilt(Vec2 tilt) {
  Set("horizontal", tilt.x);
  Set("vertical", tilt.y);
}

void Joystick::Release() {
  Tilt({});
  Set("pressed", false);
  GetNode("stick")->SetAnchoredPosition({});
}

}  // namespace qelmara::engine

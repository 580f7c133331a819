#pragma once

#include "engine/node.h"

namespace qelmara::engine {

// A floating stick: it appears where its area is pressed.
class Joystick : public Node {
 public:
  using Node::Node;

  // Each from -1 to 1, right and up; 0 at rest.
  float horizontal() const { return GetFloat("horizontal"); }

  bool HandlesPress() const override { return true; }
  bool HandlesDrag(const PointerEvent&) const override { return true; }
  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnPointerUp(PointerEvent&) override { Release(); }
  void OnDisable() override { Release(); }

 private:
  void Tilt(Vec2 tilt);
  void Release();
};

}  // namespace qelmara::engine

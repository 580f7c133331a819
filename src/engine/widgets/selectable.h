#pragma once

#include "base/signal.h"
#include "engine/node.h"

namespace qelmara::engine {

// The base of the controls. Their layouts show the `pressed` and `interactable` properties.
class Selectable : public Node {
 public:
  using Node::Node;

  bool interactable() const { return GetBool("interactable"); }
  void SetInteractable(bool interactable) { Set("interactable", interactable); }

  bool HandlesPress() const override { return true; }
  void OnPointerDown(PointerEvent&) override { Set("pressed", interactable()); }
  void OnPointerUp(PointerEvent&) override { Set("pressed", false); }
};

}  // namespace qelmara::engine

#pragma once

#include "engine/node.h"

namespace qelmara {

// A transparent catcher that hands each click on to the one object beneath it.
class TouchPass : public engine::Node {
 public:
  using Node::Node;

  static engine::Node* NodeBeneath(const engine::Node& self, Vec2 screenPoint);
  static void DeliverClick(engine::Node& node, engine::PointerEvent& event);

  bool HandlesPress() const override { return true; }
  void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace qelmara

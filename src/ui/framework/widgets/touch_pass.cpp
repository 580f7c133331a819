/*
 * Finds the node next in the hit list after the catcher and gives it the press step and the click.
 */
#include "ui/framework/widgets/touch_pass.h"

#include <algorithm>

#include "engine/input/input.h"

namespace qelmara {

engine::Node* TouchPass::NodeBeneath(const engine::Node& self, Vec2 screenPoint) {
  const std::vector<engine::Node*> hits = engine::Input::RaycastAll(screenPoint);
  const auto own = std::ranges::find(hits, &self);
  // For hits X, self, B the distance is 2 and B is returned; at 1 or 0 nothing follows.
  return hits.end() - own > 1 ? own[1] : nullptr;
}

void TouchPass::DeliverClick(engine::Node& node, engine::PointerEvent& event) {
  engine::Input::onPressStep().Emit(node, engine::PressStep::Click);
  node.OnPointerClick(event);
}

void TouchPass::OnPointerClick(engine::PointerEvent& event) {
  if (engine::Node* beneath = NodeBeneath(*this, event.position)) DeliverClick(*beneath, event);
}

}  // namespace qelmara

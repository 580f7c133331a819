/*
 * Walks a node tree and describes, with size and position, each small picture or sliced border
 * that a given box overlaps.
 */
#include "support/ui/drawn_shapes.h"

#include <fmt/format.h>

#include "engine/widgets/image.h"

namespace qelmara {

std::vector<std::string> ShapesUnder(const engine::Node& root, const Rect& box) {
  // Larger either way, a picture is a backdrop or an illustration, not an icon.
  constexpr float kIconSide = 200;
  std::vector<std::string> under;
  const auto walk = [&](const auto& self, const engine::Node& node) -> void {
    // Returning here drops the node's children as well, so a hidden or nearly transparent parent
    // hides its whole subtree.
    if (!node.activeInHierarchy() || node.alpha() < 0.05f) return;
    if (const auto* image = dynamic_cast<const engine::Image*>(&node); image != nullptr && image->sprite()) {
      const Rect rect = node.screenRect();
      // A sliced 400x300 panel that holds the whole box is its background and is left out; once
      // the box crosses the panel's edge, it is listed as a border.
      const bool inside = box.x >= rect.x && box.y >= rect.y && box.xMax() <= rect.xMax() && box.yMax() <= rect.yMax();
      const bool small = rect.width <= kIconSide && rect.height <= kIconSide;
      if (box.Overlaps(rect) && (small || (image->isSliced() && !inside))) {
        under.push_back(
            fmt::format("{} {}x{} at {},{}", small ? "picture" : "border of", rect.width, rect.height, rect.x, rect.y));
      }
    }
    for (const engine::Node* child : node.children()) self(self, *child);
  };
  walk(walk, root);
  return under;
}

}  // namespace qelmara

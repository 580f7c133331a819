#pragma once

#include "base/geometry.h"
#include "engine/node.h"
#include "engine/screen.h"

namespace qelmara {

// The edges of the screen that a rectangle crosses.
struct OutScreenCheck {
  bool left = false;
  bool right = false;
  bool bottom = false;
  bool top = false;
};

// Tests widgets against the edges of the screen. Touching an edge is not crossing it.
class OutOfScreenCheck {
 public:
  static bool IsUIRectOutOfScreen(const engine::Node& node, Vec2 point) {
    return IsScreenRectOutOfScreen(GetScreenRectAt(node, point));
  }

 private:
  // Where the widget would lie with its pivot at the screen point.
  static Rect GetScreenRectAt(const engine::Node& node, Vec2 point) {
    const Rect now = node.screenRect();
    const Vec2 shift = point - node.screenPosition();
    return {now.x + shift.x, now.y + shift.y, now.width, now.height};
  }
  static bool IsScreenRectOutOfScreen(const Rect& rect) {
    const OutScreenCheck edges = CrossedEdges(rect);
    return edges.left || edges.right || edges.bottom || edges.top;
  }
  static OutScreenCheck CrossedEdges(const Rect& rect) {
    return {.left = rect.x<0, .right = rect.xMax()> engine::Screen::kWidth,
            .bottom = rect.y<0, .top = rect.yMax()> engine::Screen::kHeight};
  }
};

}  // namespace qelmara

#pragma once

#include <any>
#include <memory>

#include "ui/framework/reference_collector.h"

namespace qelmara {

// A list item or a part of a screen. Its generated view derives from this, and a box with behaviour from its view.
class UIBox : public ReferenceCollector {
 public:
  using ReferenceCollector::ReferenceCollector;

  // Once, when the box is bound to its node.
  virtual void OnInit() {}
  virtual void Dispose() { gameObject().Destroy(); }

  std::any userData;
  int boxIndex = 0;
};

template <typename Box>
std::unique_ptr<Box> MakeBox(engine::Node& node) {
  auto box = std::make_unique<Box>(node);
  static_cast<UIBox&>(*box).OnInit();
  return box;
}

// A box that stands in its layout and is not made from a seed.
template <typename Box>
class PlacedBox : public Box {
 public:
  explicit PlacedBox(engine::Node& node) : Box(node) { static_cast<UIBox&>(*this).OnInit(); }
};

}  // namespace qelmara

#pragma once

#include "engine/assets/bitmap.h"
#include "engine/node.h"

namespace qelmara::engine {

// Picture in a layout. Without a sprite it shows nothing.
class Image : public Node {
 public:
  using Node::Node;

  const Sprite& sprite() const;
  void SetSprite(const Sprite& sprite);  // Any bitmap, painted ones too.
  // A sprite's name, "<atlas>/<name>" or a whole address.
  void SetSprite(std::string_view source);
  void SetNativeSize();
  // Drawn as a frame whose border keeps its width at any size: a card, a panel, a plaque.
  bool isSliced() const;

  void SetFillAmount(float amount) { Set("fillAmount", amount); }
};

}  // namespace qelmara::engine

#pragma once

#include "base/unbuilt.h"
#include "engine/node.h"

namespace qelmara {

// Plays the tweens that a layout declares.
class TweenAnimPlayer : public engine::Node {
 public:
  using Node::Node;

  void Play() { Unbuilt("TweenAnimPlayer"); }
  void Complete() { Unbuilt("TweenAnimPlayer"); }
};

}  // namespace qelmara

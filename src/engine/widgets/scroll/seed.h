#pragma once

#include "engine/node.h"

namespace qelmara::engine {

// A template in a layout. It is never shown itself.
class Seed : public Node {
 public:
  using Node::Node;

  // A hidden copy, as the last child of the seed's own parent or of another. Throws when the layout is broken.
  Node& Clone() const { return Clone(*parent()); }
  Node& Clone(Node& parent) const;
};

}  // namespace qelmara::engine

/*
 * Creates nodes from the QML component kept in a seed's `content` property.
 */
#include "engine/widgets/scroll/seed.h"

#include <stdexcept>

#include "engine/internal/node_impl.h"
#include "engine/internal/scene.h"

namespace qelmara::engine {

Node& Seed::Clone(Node& parent) const {
  auto* component = ItemOf(*this).property("content").value<QQmlComponent*>();
  // A missing component and a failed instantiation both end as null and throw below, so callers
  // always get a real node.
  Node* copy = component != nullptr ? Scene::Current().Instantiate(*component, ItemOf(parent)) : nullptr;
  if (copy == nullptr) throw std::runtime_error("The seed '" + name() + "' holds no item");
  return *copy;
}

}  // namespace qelmara::engine

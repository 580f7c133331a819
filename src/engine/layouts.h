#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace qelmara::engine {

// The node that covers the canvas, above the world.
Node& InterfaceRoot();

// Builds the layout at the address, hidden, under `parent`. A failure is logged and gives nothing.
Node* InstantiateLayout(std::string_view address, Node& parent);

using WidgetFactory = std::unique_ptr<Node> (*)(Node::Impl*);
void RegisterWidget(std::string name, WidgetFactory factory);

// Items whose `widget` property is `name` get a node of class T, which inherits Node's constructor.
template <typename T>
void RegisterWidget(std::string name) {
  RegisterWidget(std::move(name), [](Node::Impl* impl) -> std::unique_ptr<Node> { return std::make_unique<T>(impl); });
}

}  // namespace qelmara::engine

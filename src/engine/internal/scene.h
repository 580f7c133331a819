/*
 * Holds the canvas with its world and interface layers, the nodes of its items and the layouts
 * already loaded. TickNodes and FreeDestroyed work through the lists that StartTicking and
 * DestroyLater fill.
 */
#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <map>
#include <unordered_map>

#include "engine/node.h"

namespace qelmara::engine {

// The item tree on the canvas, and the owner of its nodes.
class Scene {
 public:
  explicit Scene(QQuickItem& windowContent);
  ~Scene();
  static Scene& Current();

  QQuickItem& canvas() { return *canvas_; }
  QQuickItem& world() { return *world_; }
  QQuickItem& interface() { return *interface_; }

  Node& NodeOf(QQuickItem& item);
  Node* ExistingNodeOf(QQuickItem& item) const;

  // Both give a hidden node, or none after logging why.
  Node* Instantiate(std::string_view address, QQuickItem& parent);
  Node* Instantiate(QQmlComponent& component, QQuickItem& parent);

  // Duplicates are not filtered: a node added twice is updated twice in a pass.
  void StartTicking(Node& node) { ticking_.emplace_back(&node); }
  void TickNodes();
  void DestroyLater(Node& node) { doomed_.emplace_back(&node); }
  void FreeDestroyed();

 private:
  void CreateWidgets(QQuickItem& item);
  void ForgetTree(QQuickItem& item);

  // Declared before the components, so that it outlives them.
  QQmlEngine qml_;
  std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> layouts_;
  std::unique_ptr<QQuickItem> canvas_;
  // Both layers are children of the canvas and are freed with it.
  QQuickItem* world_;
  QQuickItem* interface_;
  std::unordered_map<QQuickItem*, std::unique_ptr<Node>> nodes_;
  std::vector<NodeRef<>> ticking_;
  std::vector<NodeRef<>> doomed_;
};

}  // namespace qelmara::engine

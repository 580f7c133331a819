#pragma once

#include <QQuickItem>
#include <optional>

#include "engine/node.h"

namespace qelmara::engine {

// What code has done to an item's place, applied after the layout's own placing.
class Placement : public QQuickTransform {
 public:
  explicit Placement(QQuickItem& item);

  void applyTo(QMatrix4x4* matrix) const override;
  void Changed();
  QPointF PivotPoint() const;  // In the item.

  QPointF offset;
  Vec2 scale{1, 1};
  float rotation = 0;
  std::optional<Vec2> pivot;
  Vec2 anchor{0.5f, 0.5f};

 private:
  QQuickItem& item_;
  bool attached_ = false;
};

struct Node::Impl {
  explicit Impl(QQuickItem& wrapped) : item(wrapped), placement(wrapped) {}

  QQuickItem& item;
  Placement placement;
  QObject connections;  // Signal connections made through it end with the node.
  std::shared_ptr<void> lifetime = std::make_shared<char>();
  bool enabled = false;
  bool ticking = false;
  bool everTicked = false;
  bool blocksRaycasts = true;
};

// Forwards a property's change signal, which is known only by name, to a function.
class PropertyWatcher : public QObject {
  Q_OBJECT

 public:
  PropertyWatcher(QObject& owner, std::function<void()> onChanged)
      : QObject(&owner), onChanged_(std::move(onChanged)) {}
  Q_SLOT void Notify() { onChanged_(); }

 private:
  std::function<void()> onChanged_;
};

inline QQuickItem& ItemOf(const Node& node) { return node.impl().item; }

}  // namespace qelmara::engine

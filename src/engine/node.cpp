/*
 * Wraps a QQuickItem as a node: tree, visibility, colour and declared properties are read from and
 * written to the item itself. What code sets as pivot, anchor, offset, scale and rotation is kept
 * apart in `placement`, so it adds to the layout's own position instead of replacing it. The
 * position methods share one quantity, the pivot in the parent's top-down coordinates: getters
 * subtract a reference point from it and flip y, setters do the reverse and pass the target to
 * MovePivotTo. Screen points go through the canvas of the current scene.
 */
#include "engine/node.h"

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgabstractsoftwarerenderer_p.h>

#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlProperty>
#include <limits>

#include "base/diagnostics/log.h"
#include "engine/internal/convert.h"
#include "engine/internal/node_impl.h"
#include "engine/internal/scene.h"

namespace qelmara::engine {
namespace {

Node* NodeOrNull(QQuickItem* item) { return item != nullptr ? &Scene::Current().NodeOf(*item) : nullptr; }

// Each component and each copy of a seed adds a level, so a layout's own keys are the shallowest.
int ScopeDepth(const QQuickItem& item) {
  // Counts the item's own context too. An item without a QML context gets 0 and so beats one that
  // has a context.
  int depth = 0;
  for (const QQmlContext* context = qmlContext(&item); context != nullptr; context = context->parentContext()) ++depth;
  return depth;
}

// Walks the whole subtree depth first and keeps the shallowest match. It can't stop at the first
// hit, because a shallower one may sit in a later branch.
struct KeySearch {
  QString key;
  QQuickItem* best = nullptr;
  int bestDepth = std::numeric_limits<int>::max();

  void Under(const QQuickItem& item) {
    for (QQuickItem* child : item.childItems()) {
      // With <= the later of two equally shallow matches wins: depths 3, 2, 2 in visiting order
      // give the third item.
      if (child->objectName() == key && ScopeDepth(*child) <= bestDepth) {
        best = child;
        bestDepth = ScopeDepth(*child);
      }
      Under(*child);
    }
  }
};

void SetGrayUnder(QQuickItem& item, bool gray) {
  // setProperty would add a dynamic property to an item that doesn't declare `gray`. Such items
  // are passed over, but their children are still visited.
  if (item.metaObject()->indexOfProperty("gray") >= 0) item.setProperty("gray", gray);
  for (QQuickItem* child : item.childItems()) SetGrayUnder(*child, gray);
}

struct ToVariant {
  QVariant operator()(const std::string& text) const { return ToQt(text); }
  QVariant operator()(const Color& color) const { return ToQt(color); }
  QVariant operator()(const std::vector<std::string>& texts) const {
    QStringList list;
    for (const std::string& text : texts) list << ToQt(text);
    return list;
  }
  // Takes bool, int and float. For the other alternatives the non-template overloads above are
  // preferred.
  QVariant operator()(auto number) const { return number; }
};

// The pivot, in the parent item's own top-down coordinates.
QPointF PivotInParent(const Node::Impl& impl) {
  return impl.item.position() + impl.placement.PivotPoint() + impl.placement.offset;
}

// Moves the node by adding to its offset, so the position that the layout gave stays as it is. A
// pivot at (100, 50) sent to (130, 50) adds (30, 0). The item needs no change when the movement is
// zero.
void MovePivotTo(Node::Impl& impl, QPointF pointInParent) {
  const QPointF movement = pointInParent - PivotInParent(impl);
  if (movement.isNull()) return;
  impl.placement.offset += movement;
  impl.placement.Changed();
}

// The anchor counts from the bottom, Qt from the top: anchor (0.5, 1) in a 200 by 100 parent is
// (100, 0), the middle of the top edge. The item must have a parent item.
QPointF AnchorInParent(const Node::Impl& impl) {
  const QSizeF parent = impl.item.parentItem()->size();
  return {impl.placement.anchor.x * parent.width(), (1 - impl.placement.anchor.y) * parent.height()};
}

// For differences between two points, where flipping y is a change of sign. An absolute point
// would need the height as well.
Vec2 FlipToOurs(QPointF offset) { return FromQt(QPointF(offset.x(), -offset.y())); }
QPointF FlipToQt(Vec2 offset) { return {offset.x, -offset.y}; }

// The pivot's place must be read before the size changes. If the left edge stays put and the pivot
// is in the middle, going from 100 to 200 wide carries the pivot 50 to the right; after SetPivot
// the offset takes up -50, so the node grows to both sides.
void Resize(Node& node, const char* side, const char* implicitSide, float length) {
  Node::Impl& impl = node.impl();
  const QPointF pivotBefore = PivotInParent(impl);
  // Qt's layouts own their children's sizes and go by the implicit ones.
  if (impl.item.parentItem()->inherits("QQuickLayout")) node.Set(implicitSide, length);
  node.Set(side, length);
  if (impl.placement.pivot) MovePivotTo(impl, pivotBefore);
}

}  // namespace

Node::Node(Impl* impl) : impl_(impl) {}
Node::~Node() = default;

std::string Node::name() const { return impl_->item.objectName().toStdString(); }

// The canvas is the top of the tree and has no parent here, whatever its item has. Local positions
// and setting a screen position go through parent(), so they are for nodes below the canvas.
Node* Node::parent() const {
  QQuickItem& item = impl_->item;
  return &item == &Scene::Current().canvas() ? nullptr : NodeOrNull(item.parentItem());
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> nodes;
  for (QQuickItem* child : impl_->item.childItems()) nodes.push_back(NodeOrNull(child));
  return nodes;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || ItemOf(ancestor).isAncestorOf(&impl_->item);
}

// The screen position has to be read while the old parent still applies. setParentItem changes
// where the item is drawn, setParent which object deletes it; both must agree, or the item would
// go with its old parent. Without `keepScreenPosition` the offset is carried over unchanged.
void Node::SetParent(Node& parent, bool keepScreenPosition) {
  const Vec2 before = screenPosition();
  impl_->item.setParentItem(&ItemOf(parent));
  impl_->item.setParent(&ItemOf(parent));
  if (keepScreenPosition) SetScreenPosition(before);
}

int Node::siblingIndex() const {
  return static_cast<int>(impl_->item.parentItem()->childItems().indexOf(&impl_->item));
}

void Node::SetSiblingIndex(int index) {
  const QList<QQuickItem*> siblings = impl_->item.parentItem()->childItems();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Moving down the list needs stackBefore, moving up stackAfter, since the node's own slot closes
  // behind it. With A B C D, sending A to 2 stacks it after C and gives B C A D. After the first
  // move the index matches, so the second test fails.
  if (index < siblingIndex()) impl_->item.stackBefore(siblings[index]);
  if (index > siblingIndex()) impl_->item.stackAfter(siblings[index]);
}

// Relies on SetSiblingIndex to clamp the index to the last place.
void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Node* Node::Find(std::string_view key) const {
  KeySearch search{ToQt(key)};
  search.Under(impl_->item);
  return NodeOrNull(search.best);
}

void Node::Destroy() {
  // Freeing is put off because the call may come from one of this node's own methods, which still
  // needs the object.
  SetActive(false);
  Scene::Current().DestroyLater(*this);
}

std::weak_ptr<void> Node::lifetime() const { return impl_->lifetime; }

// The item's own flag, which stays true under a hidden parent; isVisible() below turns false
// there.
bool Node::activeSelf() const { return QQuickItemPrivate::get(&impl_->item)->explicitVisible; }
bool Node::activeInHierarchy() const { return impl_->item.isVisible(); }
void Node::SetActive(bool active) { impl_->item.setVisible(active); }
float Node::alpha() const { return static_cast<float>(impl_->item.opacity()); }
void Node::SetAlpha(float alpha) { impl_->item.setOpacity(alpha); }
Color Node::GetColor(const char* property) const { return FromQt(impl_->item.property(property).value<QColor>()); }
Color Node::color() const { return GetColor("color"); }
void Node::SetColor(Color color) { Set("color", color); }
void Node::SetGray(bool gray) { SetGrayUnder(impl_->item, gray); }
bool Node::raycastTarget() const { return GetBool("raycastTarget"); }
// Goes past Set, so an item that doesn't declare the property gets a dynamic one instead of an
// error in the log.
void Node::SetRaycastTarget(bool catchesTouches) { impl_->item.setProperty("raycastTarget", catchesTouches); }
void Node::SetBlocksRaycasts(bool blocks) { impl_->blocksRaycasts = blocks; }

Vec2 Node::size() const { return FromQt(QPointF(impl_->item.width(), impl_->item.height())); }

void Node::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void Node::SetWidth(float width) { Resize(*this, "width", "implicitWidth", width); }
void Node::SetHeight(float height) { Resize(*this, "height", "implicitHeight", height); }

Vec2 Node::pivot() const {
  // Qt numbers its nine origins row by row from the top left.
  const int origin = impl_->item.transformOrigin();
  // Origin 4, the centre, gives column 1 and row 1, so (0.5, 0.5); origin 6, the bottom left,
  // gives (0, 0). Once SetPivot is called its value wins.
  return impl_->placement.pivot.value_or(
      Vec2{static_cast<float>(origin % 3) / 2, 1 - static_cast<float>(origin / 3) / 2});
}

void Node::SetPivot(Vec2 pivot) {
  impl_->placement.pivot = pivot;
  impl_->placement.Changed();
}

// Moves nothing: the same place merely reads as another anchoredPosition().
void Node::SetAnchor(Vec2 anchor) { impl_->placement.anchor = anchor; }

// A pivot at (130, 40) with the anchor at (100, 100), both top-down, reads as (30, 60).
Vec2 Node::anchoredPosition() const { return FlipToOurs(PivotInParent(*impl_) - AnchorInParent(*impl_)); }
void Node::SetAnchoredPosition(Vec2 position) { MovePivotTo(*impl_, AnchorInParent(*impl_) + FlipToQt(position)); }

Vec2 Node::localPosition() const { return FlipToOurs(PivotInParent(*impl_) - parent()->impl_->placement.PivotPoint()); }

void Node::SetLocalPosition(Vec2 position) {
  MovePivotTo(*impl_, parent()->impl_->placement.PivotPoint() + FlipToQt(position));
}

Vec2 Node::screenPosition() const { return LocalToScreen({}); }
// A local position counts from the parent's pivot, so the point is converted in the parent's
// space, not in the node's own.
void Node::SetScreenPosition(Vec2 position) { SetLocalPosition(parent()->ScreenToLocal(position)); }

Vec2 Node::scale() const { return impl_->placement.scale; }

void Node::SetScale(Vec2 scale) {
  // Stores and compares in one step, so setting the same scale again doesn't call Changed().
  if (std::exchange(impl_->placement.scale, scale) != scale) impl_->placement.Changed();
}

float Node::rotation() const { return impl_->placement.rotation; }

void Node::SetRotation(float degrees) {
  if (std::exchange(impl_->placement.rotation, degrees) != degrees) impl_->placement.Changed();
}

// The pivot is the origin: a 200 by 100 node with a central pivot gives (-100, -50, 200, 100).
Rect Node::rect() const { return {-pivot().x * size().x, -pivot().y * size().y, size().x, size().y}; }

// Mapping a rectangle yields its bounding box, so a rotated node reports the upright box around
// it.
Rect Node::screenRect() const {
  return CanvasToScreen(impl_->item.mapRectToItem(&Scene::Current().canvas(), QRectF({}, impl_->item.size())));
}

Vec2 Node::LocalToScreen(Vec2 point) const {
  const QPointF inItem = impl_->placement.PivotPoint() + FlipToQt(point);
  return CanvasToScreen(impl_->item.mapToItem(&Scene::Current().canvas(), inItem));
}

Vec2 Node::ScreenToLocal(Vec2 point) const {
  const QPointF inItem = impl_->item.mapFromItem(&Scene::Current().canvas(), ScreenToCanvas(point));
  return FlipToOurs(inItem - impl_->placement.PivotPoint());
}

// Qt Quick leaves layout work to the polish step before a frame; this runs the pending polish at
// once. The canvas must be in a window.
void Node::RebuildLayout() { QQuickWindowPrivate::get(Scene::Current().canvas().window())->polishItems(); }

void Node::RepaintWindow() {
  QQuickWindow* window = Scene::Current().canvas().window();
  if (window == nullptr) return;
  // With another renderer the cast gives null, and asking for a new frame is enough.
  if (auto* renderer = dynamic_cast<QSGAbstractSoftwareRenderer*>(QQuickWindowPrivate::get(window)->renderer)) {
    renderer->markDirty();
  }
  window->update();
}

bool Node::Has(const char* property) const { return impl_->item.property(property).isValid(); }

void Node::Set(const char* property, const Value& value) {
  // Unlike setProperty, this write fails on an unknown name instead of adding a dynamic property.
  // It also takes dotted names such as font.pixelSize.
  if (!QQmlProperty::write(&impl_->item, property, std::visit(ToVariant{}, value))) {
    LogError("[Node] '{}' has no property '{}' that takes this value", name(), property);
  }
}

// In these getters a missing property reads as false, 0 or an empty string, and nothing is logged.
bool Node::GetBool(const char* property) const { return impl_->item.property(property).toBool(); }
int Node::GetInt(const char* property) const { return impl_->item.property(property).toInt(); }
float Node::GetFloat(const char* property) const { return impl_->item.property(property).toFloat(); }
std::string Node::GetString(const char* property) const {
  return impl_->item.property(property).toString().toStdString();
}
Node* Node::GetNode(const char* property) const {
  return NodeOrNull(impl_->item.property(property).value<QQuickItem*>());
}

std::string Node::GetJson(const char* property) const {
  QVariant value = impl_->item.property(property);
  // A `var` property can hold a script value, which QJsonDocument can't convert until it is
  // unwrapped. A result that is neither a list nor an object gives an empty string.
  if (value.metaType() == QMetaType::fromType<QJSValue>()) value = value.value<QJSValue>().toVariant();
  return QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact).toStdString();
}

void Node::Watch(const char* property, std::function<void()> onChanged) {
  auto* watcher = new PropertyWatcher(impl_->connections, std::move(onChanged));
  if (!QQmlProperty(&impl_->item, property).connectNotifySignal(watcher, SLOT(Notify()))) {
    LogError("[Node] '{}' has no property '{}' to watch", name(), property);
  }
}

void Node::Call(const char* function) { QMetaObject::invokeMethod(&impl_->item, function); }

void Node::SetTicking(bool ticking) {
  impl_->ticking = ticking;
  // The scene is told once per node, at the first switch to true. Later calls just flip the flag.
  if (ticking && !std::exchange(impl_->everTicked, true)) Scene::Current().StartTicking(*this);
}

}  // namespace qelmara::engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/input/pointer_event.h"

namespace qelmara::engine {

// One item of a layout, as code sees it. The engine owns every node; a node lives until Destroy() or the end of the
// process. An item whose `widget` property names a registered class gets a node of that class.
//
// Layouts are written top-down, but all points here have y up. Position, scale and rotation set from code lie on top
// of what the layout does, so they also work on anchored items and inside rows and columns.
class Node {
 public:
  struct Impl;
  explicit Node(Impl* impl);  // Takes ownership.
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- Tree
  std::string name() const;
  Node* parent() const;
  std::vector<Node*> children() const;
  bool IsInside(const Node& ancestor) const;  // True for the node itself too.
  void SetParent(Node& parent, bool keepScreenPosition = false);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // The widget with this key. The layout's own keys win over those inside its boxes and components.
  Node* Find(std::string_view key) const;
  template <typename T>
  T* Find(std::string_view key) const {
    return dynamic_cast<T*>(Find(key));
  }
  // Hides the node at once and frees it, with everything under it, at the end of the frame.
  void Destroy();
  // Expires with the node.
  std::weak_ptr<void> lifetime() const;

  // --- State
  bool activeSelf() const;
  bool activeInHierarchy() const;
  void SetActive(bool active);
  float alpha() const;  // Of the whole subtree.
  void SetAlpha(float alpha);
  Color color() const;  // Of a text, picture or plate.
  void SetColor(Color color);
  void SetGray(bool gray);  // The whole subtree; it stays tappable.
  bool raycastTarget() const;
  void SetRaycastTarget(bool catchesTouches);
  void SetBlocksRaycasts(bool blocks);  // False lets touches fall through the whole subtree.

  // --- Geometry
  Vec2 size() const;
  void SetSize(Vec2 size);  // The layout decides which edges move, unless SetPivot was called.
  void SetWidth(float width);
  void SetHeight(float height);
  Vec2 pivot() const;  // (0, 0) is bottom left; starts as the item's transformOrigin, normally the centre.
  void SetPivot(Vec2 pivot);
  void SetAnchor(Vec2 anchor);    // The point of the parent that anchoredPosition counts from; the centre at first.
  Vec2 anchoredPosition() const;  // Of the pivot, from the anchor.
  void SetAnchoredPosition(Vec2 position);
  Vec2 localPosition() const;  // Of the pivot, from the parent's pivot.
  void SetLocalPosition(Vec2 position);
  Vec2 screenPosition() const;  // Of the pivot.
  void SetScreenPosition(Vec2 position);
  Vec2 scale() const;
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  float rotation() const;  // Degrees, anticlockwise.
  void SetRotation(float degrees);
  Rect rect() const;  // In local points, which count from the pivot.
  Rect screenRect() const;
  Vec2 LocalToScreen(Vec2 point) const;
  Vec2 ScreenToLocal(Vec2 point) const;
  // Lays out all rows, columns and grids now, so that sizes and positions can be read in this frame.
  static void RebuildLayout();
  // Paints the whole window in the next frame. The software renderer repaints only the regions it thinks changed,
  // and a small plate that moves across a page can leave a stretch of it unpainted.
  static void RepaintWindow();

  // --- Properties that the layout declares. Setting one replaces its binding.
  using Value = std::variant<bool, int, float, std::string, Color, std::vector<std::string>>;
  bool Has(const char* property) const;
  void Set(const char* property, const Value& value);
  bool GetBool(const char* property) const;
  int GetInt(const char* property) const;
  float GetFloat(const char* property) const;
  std::string GetString(const char* property) const;
  Color GetColor(const char* property) const;
  Node* GetNode(const char* property) const;
  // A list or object, as JSON text.
  std::string GetJson(const char* property) const;
  // Calls back whenever the property changes.
  void Watch(const char* property, std::function<void()> onChanged);
  void Call(const char* function);

  // --- Hooks for widget classes
  virtual void OnCreated() {}  // The whole layout exists by now.
  virtual void OnEnable() {}   // activeInHierarchy() became true.
  virtual void OnDisable() {}
  virtual void OnUpdate() {}  // Each frame while active, after SetTicking(true).
  void SetTicking(bool ticking);

  // A press goes to the nearest node, from the one hit upwards, that handles it; likewise a drag and the wheel.
  virtual bool AcceptsPoint(Vec2 /*screenPoint*/) const { return true; }
  virtual bool HandlesPress() const { return false; }
  virtual bool HandlesDrag(const PointerEvent&) const { return false; }
  virtual void OnPointerDown(PointerEvent&) {}
  virtual void OnPointerUp(PointerEvent&) {}
  virtual void OnPointerClick(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
  virtual bool OnScroll(PointerEvent&) { return false; }  // True when used.

  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// A pointer to a node that turns null when the node is freed.
template <typename T = Node>
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(T* node) : node_(node), lifetime_(node != nullptr ? node->lifetime() : std::weak_ptr<void>()) {}

  T* get() const { return lifetime_.expired() ? nullptr : node_; }
  T& operator*() const { return *get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* node_ = nullptr;
  std::weak_ptr<void> lifetime_;
};

}  // namespace qelmara::engine

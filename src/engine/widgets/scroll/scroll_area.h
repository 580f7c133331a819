#pragma once

#include "base/signal.h"
#include "engine/node.h"

namespace qelmara::engine {

// A clipped view of larger content, moved by dragging and the wheel. The content's own scale is taken into account.
class ScrollArea : public Node {
 public:
  using Node::Node;

  Node& content() const { return *content_; }

  // How far the view is from the content's top left corner: x to the right, y downwards.
  Vec2 scrollOffset() const { return offset_; }
  Vec2 maxScrollOffset() const;
  void SetScrollOffset(Vec2 offset);
  // 0 is left and bottom, 1 is right and top. Setting lays the content out first.
  void SetVerticalNormalizedPosition(float position);
  void SetHorizontalNormalizedPosition(float position);
  void ScrollToTop() { SetVerticalNormalizedPosition(1); }
  // Brings a node of the content as near to the middle as the edges allow.
  void CenterOn(const Node& node);
  void StopMovement() { velocity_ = {}; }
  void OnScrolled(Action handler) { onScrolled_ = std::move(handler); }

  void OnCreated() override;
  void OnDisable() override;
  void OnUpdate() override;
  bool HandlesDrag(const PointerEvent& event) const override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  bool OnScroll(PointerEvent& event) override;

 protected:
  virtual void OnOffsetChanged() {}

 private:
  Node* content_ = nullptr;
  Vec2 offset_;
  Vec2 offsetLastFrame_;
  Vec2 velocity_;
  bool dragging_ = false;
  Action onScrolled_;
};

}  // namespace qelmara::engine

#pragma once

#include <optional>

#include "base/cell.h"
#include "base/signal.h"
#include "engine/node.h"

namespace qelmara {

// The tutorial's dimming, with a hole that closes in on a target. Rectangles are in its own local points.
// A duration below 0 means the layout's.
class GuideHollowMask : public engine::Node {
 public:
  using Node::Node;

  bool IsActive() const { return active_; }
  void Play(const Rect& hole, float duration = -1, Action onComplete = {});
  void Play(const Node* target, float margin, float duration = -1, Action onComplete = {});
  // Nothing happens for a cell that is not on the map.
  void PlayGrid(Cell cell, float margin, float duration = -1, Action onComplete = {});
  void SetHole(const Rect& hole);
  // The completion of a running animation is dropped.
  void Hide();

  Rect CalcLocalRect(const Node& target, float margin) const { return ToLocal(target.screenRect(), margin); }
  std::optional<Rect> TryGetGridLocalRect(Cell cell, float margin) const;

  // The target can be touched from the moment the animation starts. The hole takes its left and bottom edges, not its
  // right and top ones.
  bool AcceptsPoint(Vec2 screenPoint) const override {
    return active_ && !holeRect_.Contains(ScreenToLocal(screenPoint));
  }
  void OnUpdate() override;

 private:
  void SkipToEnd();

  Rect ToLocal(const Rect& onScreen, float margin) const;
  void Draw(const Rect& hole);

  Rect holeRect_;
  bool active_ = false;
  bool playing_ = false;
  float time_ = 0;
  float curDuration_ = 0;
  Action onComplete_;
};

}  // namespace qelmara

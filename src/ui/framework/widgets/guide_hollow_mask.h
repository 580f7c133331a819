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
  // The hole is drawn, and lets touches through, no further than this part of the screen: the inside of the panel
  // that its target lies in, so that it does not cut the panel's frame.
  void SetShownWithin(std::optional<Rect> onScreen);
  // A cell's hole also lights this round on the screen: the cell's own bubble, which stands over the hex's top.
  void SetLitRound(std::optional<Rect> onScreen);
  // The completion of a running animation is dropped.
  void Hide();

  Rect CalcLocalRect(const Node& target, float margin) const { return ToLocal(target.screenRect(), margin); }
  std::optional<Rect> TryGetGridLocalRect(Cell cell, float margin) const;

  // The target can be touched from the moment the animation starts.
  bool AcceptsPoint(Vec2 screenPoint) const override { return active_ && !Takes(ScreenToLocal(screenPoint)); }
  void OnUpdate() override;

 private:
  void SkipToEnd();

  Rect ToLocal(const Rect& onScreen, float margin) const;
  // Takes an area given on screen into local space, redrawing the dim when it changed.
  void SetLocalArea(std::optional<Rect>& area, std::optional<Rect> onScreen);
  void Draw(const Rect& target);
  // Whether a local point goes through to the target: a hex's own shape, else the hole within what it may show.
  bool Takes(Vec2 local) const;
  Rect Within(const Rect& rect) const;

  // The target is a map cell: the hole is the hex itself, points included, so that it cuts neither the tile nor the
  // corners of the tiles beside it.
  bool hexHole_ = false;
  std::optional<Rect> shownWithin_;
  std::optional<Rect> litRound_;

  Rect holeRect_;
  bool active_ = false;
  bool playing_ = false;
  float time_ = 0;
  float curDuration_ = 0;
  Action onComplete_;
};

}  // namespace qelmara

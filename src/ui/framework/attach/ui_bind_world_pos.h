#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/geometry.h"
#include "base/routines/frame_clock.h"
#include "engine/node.h"
#include "engine/screen.h"
#include "engine/world/camera.h"

namespace qelmara {

// Keeps its pivot over a point of the map.
class UIBindWorldPos : public engine::Node {
 public:
  using Node::Node;

  void SetWorldPos(Vec2 worldPos) {
    worldPos_ = worldPos;
    Follow();
  }

  // A label this far from its pivot on either side is kept wholly on the screen while its point lies near an edge,
  // rather than cut by it; a point farther off is left to go off the screen. Labels of points `spacing` apart across
  // the map would run into each other when one is pushed in, so one that cannot be pushed clear hides until the map
  // moves.
  void SetEdgeInset(float halfWidth, float spacing = 0) { SetEdgeInset(halfWidth, spacing, spacing); }
  // The same, where only a label on the inner side matters: `spacingAtLeft` for one pushed in from the left edge,
  // `spacingAtRight` from the right; 0 where no label stands on that side.
  void SetEdgeInset(float halfWidth, float spacingAtLeft, float spacingAtRight) {
    edgeInset_ = halfWidth;
    edgeSpacingAtLeft_ = spacingAtLeft;
    edgeSpacingAtRight_ = spacingAtRight;
    Follow();
  }

  // A label whose point lies up to `reach` below `lowest` on the screen stands at `lowest` instead, so that what is
  // drawn over the screen's foot does not cut it; one farther down is left to go under it.
  void SetFloor(float lowest, float reach) {
    floor_ = lowest;
    floorReach_ = reach;
    Follow();
  }

  // Screen pixels from the point, so that markers of one point can stand side by side.
  Vec2 screenOffset() const { return screenOffset_; }
  void SetScreenOffset(Vec2 offset) {
    screenOffset_ = offset;
    Follow();
  }

  // What the screen draws over the map, in screen rectangles, which this label keeps its words clear of: it slides
  // out from under `covers` when it lies no deeper than `reach` beneath one (a bubble under a button at the map's
  // side), else it makes way whole until the map moves it clear, since a round button or the year's seal leaves the
  // corners of its rectangle open and a plate half under one reads as a stray shape; under any of `hidesUnder` it
  // makes way whole too.
  // `body` is what the label draws, from its point. The lists are read at every frame and must outlive the label.
  void SetKeepClear(Rect body, const std::vector<Rect>* covers, float reach, const std::vector<Rect>* hidesUnder) {
    body_ = body;
    covers_ = covers;
    coverReach_ = reach;
    hidesUnder_ = hidesUnder;
    Follow();
  }

  // A label that its owner has found no room for makes way whole, wherever the map moves, until this is unset.
  void SetMadeWay(bool madeWay) {
    madeWay_ = madeWay;
    Follow();
  }

  // Late in the frame, when the camera has moved.
  void OnEnable() override {
    lateUpdate_ = FrameClock::OnLateUpdate([this] { Follow(); });
  }
  void OnDisable() override { lateUpdate_.Reset(); }

 private:
  void Follow() {
    const engine::Camera& camera = engine::Camera::Main();
    Vec2 point = camera.WorldToScreenPoint(worldPos_) + screenOffset_;
    bool shown = !madeWay_;
    if (edgeInset_ > 0) {
      constexpr float kWidth = engine::Screen::kWidth;
      const float unpushed = point.x;
      if (point.x < edgeInset_ && point.x > -edgeInset_) point.x = edgeInset_;
      if (point.x > kWidth - edgeInset_ && point.x < kWidth + edgeInset_) point.x = kWidth - edgeInset_;
      const float spacing = point.x > unpushed ? edgeSpacingAtLeft_ : edgeSpacingAtRight_;
      if (spacing > 0 && point.x != unpushed) {
        const float apart =
            camera.WorldToScreenPoint(worldPos_ + Vec2{spacing, 0}).x - camera.WorldToScreenPoint(worldPos_).x;
        shown = shown && std::abs(point.x - unpushed) <= std::abs(apart) - 2 * edgeInset_;
      }
    }
    if (floorReach_ > 0 && point.y < floor_ && point.y > floor_ - floorReach_) point.y = floor_;
    point = SlidOutFromCovers(point);
    for (const std::vector<Rect>* under : {covers_, hidesUnder_}) {
      if (under == nullptr || !shown) continue;
      const Rect drawn = At(point);
      shown = std::ranges::none_of(*under, [&drawn](const Rect& cover) { return cover.Overlaps(drawn); });
    }
    if (shown != shown_) {
      shown_ = shown;
      SetAlpha(shown ? 1 : 0);
      SetBlocksRaycasts(shown);
    }
    SetScreenPosition(point);
  }

  Rect At(Vec2 point) const { return {point.x + body_.x, point.y + body_.y, body_.width, body_.height}; }

  // Along the shortest way that keeps the label on the screen; twice, for a label between two covers.
  Vec2 SlidOutFromCovers(Vec2 point) const {
    if (covers_ == nullptr) return point;
    for (int pass = 0; pass < 2; ++pass) {
      for (const Rect& cover : *covers_) {
        const Rect drawn = At(point);
        if (!cover.Overlaps(drawn)) continue;
        const Vec2 ways[] = {{cover.x - drawn.xMax(), 0},
                             {cover.xMax() - drawn.x, 0},
                             {0, cover.y - drawn.yMax()},
                             {0, cover.yMax() - drawn.y}};
        const Vec2* best = nullptr;
        for (const Vec2& way : ways) {
          const Rect moved = At(point + way);
          if (moved.x < 0 || moved.xMax() > engine::Screen::kWidth || way.length() > coverReach_) continue;
          if (best == nullptr || way.length() < best->length()) best = &way;
        }
        if (best != nullptr) point += *best;
      }
    }
    return point;
  }

  Vec2 worldPos_;
  Vec2 screenOffset_;
  float edgeInset_ = 0;
  float edgeSpacingAtLeft_ = 0;
  float edgeSpacingAtRight_ = 0;
  bool shown_ = true;
  bool madeWay_ = false;
  float floor_ = 0;
  float floorReach_ = 0;
  Rect body_;
  const std::vector<Rect>* covers_ = nullptr;
  float coverReach_ = 0;
  const std::vector<Rect>* hidesUnder_ = nullptr;
  Subscription lateUpdate_;
};

}  // namespace qelmara

/*
 * Shrinks a rectangular hole from the mask's full area to a target and publishes its edges as
 * layout properties. The node and grid forms of Play convert their target to a local rectangle and
 * hand it to the first form, which starts the ticking. OnUpdate then draws eased steps until
 * SkipToEnd draws the exact hole and runs the completion. active_ lasts until Hide, playing_ only
 * while the hole moves.
 */
#include "ui/framework/widgets/guide_hollow_mask.h"

#include <algorithm>

#include "base/diagnostics/log.h"
#include "base/rounding.h"
#include "base/routines/frame_clock.h"
#include "engine/world/camera.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/tile_map_controller.h"

namespace qelmara {

void GuideHollowMask::Play(const Rect& hole, float duration, Action onComplete) {
  holeRect_ = hole;
  // A negative duration stands for the one set in the layout.
  curDuration_ = duration < 0 ? GetFloat("duration") : duration;
  time_ = 0;
  active_ = true;
  playing_ = true;
  onComplete_ = std::move(onComplete);
  SetRaycastTarget(true);
  SetTicking(true);
  // With a duration of 0 the hole is drawn at once and onComplete runs before Play returns.
  curDuration_ > 0 ? Draw(rect()) : SkipToEnd();
}

void GuideHollowMask::Play(const Node* target, float margin, float duration, Action onComplete) {
  if (target == nullptr) return LogError("[GuideHollowMask] Play 失败：target 为空");
  Play(CalcLocalRect(*target, margin), duration, std::move(onComplete));
}

void GuideHollowMask::PlayGrid(Cell cell, float margin, float duration, Action onComplete) {
  if (const auto hole = TryGetGridLocalRect(cell, margin)) Play(*hole, duration, std::move(onComplete));
}

void GuideHollowMask::SetHole(const Rect& hole) {
  if (!active_) return;
  holeRect_ = hole;
  // While the animation runs, only its target changes and the next frame heads for the new hole;
  // afterwards nothing else would redraw it.
  if (!playing_) Draw(hole);
}

void GuideHollowMask::SkipToEnd() {
  if (!active_) return;
  Draw(holeRect_);
  playing_ = false;
  // The callback is taken out before it runs, so it can call Play with a new completion without
  // that being cleared, and a repeated skip does not run it twice.
  Invoke(std::exchange(onComplete_, nullptr));
}

void GuideHollowMask::Hide() {
  active_ = false;
  playing_ = false;
  // Hiding drops a pending completion without running it.
  onComplete_ = nullptr;
  SetRaycastTarget(false);
}

void GuideHollowMask::OnUpdate() {
  if (!playing_) return;
  time_ += FrameClock::unscaledDeltaTime();
  // Leaving here also keeps a zero duration out of the division below.
  if (time_ >= curDuration_) return SkipToEnd();
  const float eased = SmoothStep(time_ / curDuration_);
  const Rect full = rect();
  Draw({Lerp(full.x, holeRect_.x, eased), Lerp(full.y, holeRect_.y, eased), Lerp(full.width, holeRect_.width, eased),
        Lerp(full.height, holeRect_.height, eased)});
}

std::optional<Rect> GuideHollowMask::TryGetGridLocalRect(Cell cell, float margin) const {
  const GroundController* ground = TileMapController::groundController();
  if (ground == nullptr || ground->GetTile(cell) == nullptr) {
    LogError("[GuideHollowMaskExtensions] TryGetGridLocalRect 失败：找不到网格 ({}, {}) 对应的 Tilemap", cell.x,
             cell.y);
    return std::nullopt;
  }
  const auto& camera = engine::Camera::Main();
  const Vec2 size = Vec2{HexMetrics::kCellWidth, HexMetrics::kCellHeight} * camera.pixelsPerUnit();
  // The world point is the cell's centre, so half the size in pixels is taken off to reach the
  // corner.
  const Vec2 corner = camera.WorldToScreenPoint(HexMetrics::CellToWorld(cell)) - size / 2;
  return ToLocal({corner.x, corner.y, size.x, size.y}, margin);
}

Rect GuideHollowMask::ToLocal(const Rect& onScreen, float margin) const {
  // The screen counts downwards and local points upwards, so the corners swap.
  const Vec2 a = ScreenToLocal({onScreen.x, onScreen.y});
  const Vec2 b = ScreenToLocal({onScreen.xMax(), onScreen.yMax()});
  // Local corners (10, 50) and (30, 20) with a margin of 5 give {5, 15, 30, 40}.
  const Vec2 low = Vec2{std::min(a.x, b.x), std::min(a.y, b.y)} - Vec2{margin, margin};
  const Vec2 high = Vec2{std::max(a.x, b.x), std::max(a.y, b.y)} + Vec2{margin, margin};
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Edges are measured from the left and the top. In a mask {-100, -50, 200, 100}, the hole {-20,
// -10, 40, 30} gives left 80, right 120, top 30 and bottom 60. The far edges are clamped against
// the near ones, so a hole outside the mask shrinks to no width or height instead of turning
// inside out.
void GuideHollowMask::Draw(const Rect& hole) {
  const Rect full = rect();
  const float bottom = Clamp(hole.y, full.y, full.yMax());
  const float left = Clamp(hole.x, full.x, full.xMax());
  Set("holeLeft", left - full.x);
  Set("holeRight", Clamp(hole.xMax(), left, full.xMax()) - full.x);
  Set("holeTop", full.yMax() - Clamp(hole.yMax(), bottom, full.yMax()));
  Set("holeBottom", full.yMax() - bottom);
}

}  // namespace qelmara

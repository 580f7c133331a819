#include "ui/framework/widgets/guide_hollow_mask.h"

#include <algorithm>
#include <cmath>

#include "base/diagnostics/log.h"
#include "base/rounding.h"
#include "base/routines/frame_clock.h"
#include "engine/world/camera.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/tile_map_controller.h"

namespace qelmara {

void GuideHollowMask::Play(const Rect& hole, float duration, Action onComplete) {
  holeRect_ = hole;
  curDuration_ = duration < 0 ? GetFloat("duration") : duration;
  time_ = 0;
  active_ = true;
  playing_ = true;
  onComplete_ = std::move(onComplete);
  SetRaycastTarget(true);
  SetTicking(true);
  curDuration_ > 0 ? Draw(rect()) : SkipToEnd();
}

void GuideHollowMask::Play(const Node* target, float margin, float duration, Action onComplete) {
  if (target == nullptr) return LogError("[GuideHollowMask] Play 失败：target 为空");
  hexHole_ = false;
  Play(CalcLocalRect(*target, margin), duration, std::move(onComplete));
}

void GuideHollowMask::PlayGrid(Cell cell, float margin, float duration, Action onComplete) {
  const auto hole = TryGetGridLocalRect(cell, margin);
  if (!hole) return;
  hexHole_ = true;
  shownWithin_.reset();
  litRound_.reset();
  Play(*hole, duration, std::move(onComplete));
}

void GuideHollowMask::SetLocalArea(std::optional<Rect>& area, std::optional<Rect> onScreen) {
  std::optional<Rect> local;
  if (onScreen) local = ToLocal(*onScreen, 0);
  if (local == area) return;
  area = local;
  if (active_ && !playing_) Draw(holeRect_);
}

void GuideHollowMask::SetShownWithin(std::optional<Rect> onScreen) { SetLocalArea(shownWithin_, onScreen); }

Rect GuideHollowMask::Within(const Rect& rect) const {
  if (!shownWithin_) return rect;
  const float x = std::max(rect.x, shownWithin_->x);
  const float y = std::max(rect.y, shownWithin_->y);
  const float xMax = std::max(std::min(rect.xMax(), shownWithin_->xMax()), x);
  const float yMax = std::max(std::min(rect.yMax(), shownWithin_->yMax()), y);
  return {x, y, xMax - x, yMax - y};
}

void GuideHollowMask::SetLitRound(std::optional<Rect> onScreen) { SetLocalArea(litRound_, onScreen); }

bool GuideHollowMask::Takes(Vec2 local) const {
  if (!hexHole_) return Within(holeRect_).Contains(local);
  // A pointy-top hex: its full width between a quarter and three quarters of its height, narrowing to its points.
  const Rect& hex = holeRect_;
  if (hex.width <= 0 || hex.height <= 0) return false;
  const float dx = std::abs(local.x - hex.center().x) / (hex.width / 2);
  const float dy = std::abs(local.y - hex.center().y) / (hex.height / 2);
  return dx < 1 && dy < 1 - dx / 2;
}

void GuideHollowMask::SetHole(const Rect& hole) {
  if (!active_) return;
  holeRect_ = hole;
  if (!playing_) Draw(hole);
}

void GuideHollowMask::SkipToEnd() {
  if (!active_) return;
  Draw(holeRect_);
  playing_ = false;
  Invoke(std::exchange(onComplete_, nullptr));
}

void GuideHollowMask::Hide() {
  hexHole_ = false;
  shownWithin_.reset();
  litRound_.reset();
  active_ = false;
  playing_ = false;
  onComplete_ = nullptr;
  SetRaycastTarget(false);
}

void GuideHollowMask::OnUpdate() {
  if (!playing_) return;
  time_ += FrameClock::unscaledDeltaTime();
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
  const Vec2 corner = camera.WorldToScreenPoint(HexMetrics::CellToWorld(cell)) - size / 2;
  return ToLocal({corner.x, corner.y, size.x, size.y}, margin);
}

Rect GuideHollowMask::ToLocal(const Rect& onScreen, float margin) const {
  // The screen counts downwards and local points upwards, so the corners swap.
  const Vec2 a = ScreenToLocal({onScreen.x, onScreen.y});
  const Vec2 b = ScreenToLocal({onScreen.xMax(), onScreen.yMax()});
  const Vec2 low = Vec2{std::min(a.x, b.x), std::min(a.y, b.y)} - Vec2{margin, margin};
  const Vec2 high = Vec2{std::max(a.x, b.x), std::max(a.y, b.y)} + Vec2{margin, margin};
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void GuideHollowMask::Draw(const Rect& target) {
  // The hole is drawn a little wider than the target, which still takes the touches alone: cut at its edge, a label
  // under a button, a tag on a portrait and a hex's sides read as clipped.
  // A hex's hole is its own shape, cut from the box round it and its bubble; a panel's frame stops the margin.
  constexpr float kShownMargin = 20;
  Rect hole = hexHole_ ? target
                       : Within({target.x - kShownMargin, target.y - kShownMargin, target.width + 2 * kShownMargin,
                                 target.height + 2 * kShownMargin});
  const bool round = hexHole_ && litRound_ && !playing_;
  if (round) {
    const float x = std::min(hole.x, litRound_->x);
    const float y = std::min(hole.y, litRound_->y);
    hole = {x, y, std::max(hole.xMax(), litRound_->xMax()) - x, std::max(hole.yMax(), litRound_->yMax()) - y};
  }
  const Rect full = rect();
  const float bottom = Clamp(hole.y, full.y, full.yMax());
  const float left = Clamp(hole.x, full.x, full.xMax());
  const float top = full.yMax() - Clamp(hole.yMax(), bottom, full.yMax());
  Set("holeLeft", left - full.x);
  Set("holeRight", Clamp(hole.xMax(), left, full.xMax()) - full.x);
  Set("holeTop", top);
  Set("holeBottom", full.yMax() - bottom);
  // The shapes the picture inside the box leaves lit, from the box's top left, downwards.
  Set("hexCut", hexHole_);
  Set("hexLeft", target.x - left);
  Set("hexTop", full.yMax() - target.yMax() - top);
  Set("hexWidth", target.width);
  Set("hexHeight", target.height);
  Set("roundX", round ? litRound_->center().x - left : 0.0f);
  Set("roundY", round ? full.yMax() - litRound_->center().y - top : 0.0f);
  Set("roundRadius", round ? std::max(litRound_->width, litRound_->height) / 2 : 0.0f);
}

}  // namespace qelmara

/*
 * Plays flights of item icons: each flight takes icons from a pool, bursts them around the start
 * point and sends them one after another to the end point. An entry in activeAnimations_ holds the
 * flight's tweens, the icons still in the air and the callback. Each landing gives one icon back,
 * and the last removes the entry, then pulses the counter or runs the callback. Stopping a flight
 * removes the entry first and gives back whatever was still flying.
 */
#include "ui/screens/money/money_fly.h"

#include <cmath>
#include <numbers>

#include "base/diagnostics/log.h"
#include "config/tables/tb_item.h"
#include "core/misc_utils.h"
#include "engine/tween/node_tweens.h"
#include "ui/framework/atlas/atlas_engine.h"

namespace qelmara {
namespace {

using engine::Ease;
using engine::Track;
using engine::Tween;

constexpr float BURST_DURATION = 0.3f;
constexpr float BURST_RADIUS = 80;
constexpr float FLY_DURATION = 0.5f;
constexpr float FLY_DELAY_INTERVAL = 0.03f;
constexpr float END_SCALE_DURATION = 0.15f;
constexpr float kBurstScale = 1.2f;
constexpr float kPulseScale = 1.3f;
constexpr float kLandingAlpha = 0.3f;

// The distance is drawn from 40 to 80, so an icon's burst always carries it clear of the start
// point.
Vec2 RandomBurstOffset() {
  const float angle = MiscUtils::RandomNumber(0.f, 2 * std::numbers::pi_v<float>);
  const float radius = MiscUtils::RandomNumber(BURST_RADIUS / 2, BURST_RADIUS);
  return Vec2{std::cos(angle), std::sin(angle)} * radius;
}

Tween FlyIcon(engine::Node& icon, Vec2 start, Vec2 end, int order) {
  // A pooled icon may have landed before, which leaves it at scale 0 and alpha 0.3, so its look
  // and place are reset before the tweens start.
  icon.SetScale(1);
  icon.SetAlpha(1);
  icon.SetLocalPosition(start);
  constexpr float kHalfBurst = BURST_DURATION / 2;
  // Icon 0 leaves at 0.3 s and each later one 0.03 s after the one before. In a flight of 15 the
  // last has order 14, so it leaves at 0.72 s and lands at 1.22 s.
  const float leaveAt = BURST_DURATION + FLY_DELAY_INTERVAL * static_cast<float>(order);
  return Tween::Sequence()
      .Insert(0,
              Animate(icon, Track::LocalPosition, start + RandomBurstOffset(), BURST_DURATION).SetEase(Ease::OutBack))
      .Insert(0, Animate(icon, Track::Scale, kBurstScale, kHalfBurst).SetEase(Ease::OutQuad))
      .Insert(kHalfBurst, Animate(icon, Track::Scale, 1.f, kHalfBurst).SetEase(Ease::InQuad))
      .Insert(leaveAt, Animate(icon, Track::LocalPosition, end, FLY_DURATION).SetEase(Ease::InQuad))
      .Insert(leaveAt, Animate(icon, Track::Scale, 0.f, FLY_DURATION).SetEase(Ease::InQuad))
      .Insert(leaveAt, Animate(icon, Track::Alpha, kLandingAlpha, FLY_DURATION).SetEase(Ease::InQuad));
}

void Pulse(engine::Node& counter, Action onComplete) {
  // Someone may be waiting for the pulse that this one interrupts.
  Tween::KillTweensOf(counter, /*complete=*/true);
  counter.SetScale(1);
  Tween::Sequence()
      .Append(Animate(counter, Track::Scale, kPulseScale, END_SCALE_DURATION / 2).SetEase(Ease::OutQuad))
      .Append(Animate(counter, Track::Scale, 1.f, END_SCALE_DURATION / 2).SetEase(Ease::InQuad))
      .SetTarget(counter)
      .OnComplete(std::move(onComplete));
}

}  // namespace

// Counts map to icons in steps: 3 gives 3, 7 gives 10 and 500 gives 15. Zero or less still gives
// one, because a flight ends only when an icon lands.
int MoneyFly::CalculateIconCount(int itemCount) {
  if (itemCount >= 20) return 15;
  if (itemCount >= 5) return 10;
  return std::max(1, itemCount);
}

int MoneyFly::Play(const MoneyFlyParam& param) {
  if (Table<cfg::TbItem>().GetOrDefault(param.itemId) == nullptr) {
    LogWarning("MoneyFly: 找不到道具配置 ID={}", param.itemId);
    Invoke(param.onComplete);
    return 0;
  }
  engine::Node* counter = param.endRectTransform;
  const Vec2 start = container_.ScreenToLocal(param.startScreenPoint);
  const Vec2 end = container_.ScreenToLocal(counter != nullptr ? counter->screenPosition() : param.endScreenPoint);
  const engine::Sprite sprite = AtlasEngine::Instance().GetItemSprite(param.itemId);

  const int id = nextId_++;
  FlyAnimationGroup& group = activeAnimations_[id];
  group.onComplete = param.onComplete;
  if (param.playEndScaleAnim) group.pulseTarget = counter;
  for (int i = 0; i < CalculateIconCount(param.itemCount); ++i) {
    const Icon icon = iconPool_.Get();
    icon->imgIcon.SetSprite(sprite);
    group.pendingIcons.push_back(icon);
    group.sequences.push_back(
        FlyIcon(icon->root, start, end, i).OnComplete([this, id, icon] { OnIconLanded(id, icon); }));
  }
  return id;
}

void MoneyFly::OnIconLanded(int id, const Icon& icon) {
  auto& pendingIcons = activeAnimations_.at(id).pendingIcons;
  std::erase(pendingIcons, icon);
  iconPool_.Release(icon);
  if (!pendingIcons.empty()) return;

  // The entry leaves the map before the callback can run, so a callback that starts or stops
  // flights finds this one already gone.
  const FlyAnimationGroup group = std::move(activeAnimations_.extract(id).mapped());
  group.pulseTarget ? Pulse(*group.pulseTarget, group.onComplete) : Invoke(group.onComplete);
}

void MoneyFly::Stop(int id) {
  const auto flight = activeAnimations_.extract(id);
  if (flight.empty()) return;
  // The tweens die before the icons go back to the pool, so none can move an icon that a later
  // flight has taken.
  for (Tween sequence : flight.mapped().sequences) sequence.Kill();
  for (const Icon& icon : flight.mapped().pendingIcons) iconPool_.Release(icon);
}

void MoneyFly::StopAll() {
  while (!activeAnimations_.empty()) Stop(activeAnimations_.begin()->first);
}

}  // namespace qelmara

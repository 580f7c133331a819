/*
 * Builds tweens that act on a node's geometry, opacity and colour. AccessorOf turns a Track into a
 * getter and a setter that speak in Tween::Channels, and Tween::To or Tween::Wobble runs on that
 * pair. Punch and Shake just work out a list of offsets, which WobbleThrough turns into a path.
 * The accessors refer to the node without owning it, so each tween also gets the node as its
 * target and ends when the node is freed.
 */
#include "engine/tween/node_tweens.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace qelmara::engine {
namespace {

using Channels = Tween::Channels;

struct Accessor {
  std::function<Channels()> get;
  std::function<void(const Channels&)> set;
};

// Uses channels 0 and 1; the rest stay zero and the setter ignores them.
Accessor Both(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2)) {
  return {[&node, get] {
            return Channels{(node.*get)().x, (node.*get)().y};
          },
          [&node, set](const Channels& value) {
            (node.*set)({value[0], value[1]});
          }};
}

Accessor Axis(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), float Vec2::*axis) {
  return {[&node, get, axis] { return Channels{(node.*get)().*axis}; },
          [&node, get, set, axis](const Channels& value) {
            // The other axis is read afresh at each step, so tweens on AnchoredX and AnchoredY can
            // run side by side without undoing each other.
            Vec2 whole = (node.*get)();
            whole.*axis = value[0];
            (node.*set)(whole);
          }};
}

Accessor Single(std::function<float()> get, std::function<void(float)> set) {
  return {[get] { return Channels{get()}; }, [set](const Channels& value) { set(value[0]); }};
}

Accessor AccessorOf(Node& node, Track track) {
  switch (track) {
    case Track::AnchoredPosition:
      return Both(node, &Node::anchoredPosition, &Node::SetAnchoredPosition);
    case Track::AnchoredX:
      return Axis(node, &Node::anchoredPosition, &Node::SetAnchoredPosition, &Vec2::x);
    case Track::AnchoredY:
      return Axis(node, &Node::anchoredPosition, &Node::SetAnchoredPosition, &Vec2::y);
    case Track::LocalPosition:
      return Both(node, &Node::localPosition, &Node::SetLocalPosition);
    case Track::LocalX:
      return Axis(node, &Node::localPosition, &Node::SetLocalPosition, &Vec2::x);
    case Track::LocalY:
      return Axis(node, &Node::localPosition, &Node::SetLocalPosition, &Vec2::y);
    case Track::ScreenPosition:
      return Both(node, &Node::screenPosition, &Node::SetScreenPosition);
    case Track::ScreenX:
      return Axis(node, &Node::screenPosition, &Node::SetScreenPosition, &Vec2::x);
    case Track::ScreenY:
      return Axis(node, &Node::screenPosition, &Node::SetScreenPosition, &Vec2::y);
    case Track::Scale:
      return Both(node, &Node::scale, &Node::SetScale);
    case Track::ScaleX:
      return Axis(node, &Node::scale, &Node::SetScale, &Vec2::x);
    case Track::ScaleY:
      return Axis(node, &Node::scale, &Node::SetScale, &Vec2::y);
    case Track::Size:
      return Both(node, &Node::size, &Node::SetSize);
    case Track::Width:
      // Here [&] refers to the node itself and not to a local of this function, so the lambdas may
      // outlive the call.
      return Single([&] { return node.size().x; }, [&](float width) { node.SetWidth(width); });
    case Track::Height:
      return Single([&] { return node.size().y; }, [&](float height) { node.SetHeight(height); });
    case Track::Rotation:
      return Single([&] { return node.rotation(); }, [&](float angle) { node.SetRotation(angle); });
    case Track::Alpha:
      return Single([&] { return node.alpha(); }, [&](float alpha) { node.SetAlpha(alpha); });
    case Track::ColorAlpha:
      break;
  }
  // Serves ColorAlpha. The colour is read back at each step, so its other channels can change
  // meanwhile.
  return Single([&] { return node.color().a; }, [&](float alpha) { node.SetColor(node.color().WithAlpha(alpha)); });
}

// Goes from rest through the offsets and back to rest.
Tween WobbleThrough(Node& node, Track track, std::vector<Vec2> offsets, float duration) {
  // Rest at both ends means at least two points, so there is at least one leg and `size() - 2`
  // below can't wrap around.
  offsets.insert(offsets.begin(), Vec2{});
  offsets.push_back({});
  const auto offsetAt = [offsets](float progress) {
    // The whole part picks the leg and the fraction is the way along it. A single offset of 10
    // makes two legs: progress 0.75 gives 1.5, half of the second leg, which OutQuad eases to
    // 0.75, so the value is 2.5.
    const float along = std::clamp(progress, 0.f, 1.f) * static_cast<float>(offsets.size() - 1);
    // At progress 1 `along` equals the last index; the cap keeps it in the last leg, where leg + 1
    // still exists.
    const size_t leg = std::min(static_cast<size_t>(along), offsets.size() - 2);
    const Vec2 at =
        offsets[leg] + (offsets[leg + 1] - offsets[leg]) * Evaluate(Ease::OutQuad, along - static_cast<float>(leg));
    return Channels{at.x, at.y};
  };
  const Accessor accessor = AccessorOf(node, track);
  return Tween::Wobble(accessor.get, accessor.set, offsetAt, duration).SetTarget(node);
}

// One is taken off for the leg back to rest: 10 a second for 0.5 seconds gives 4 swings and 5
// legs. Very short tweens still get one swing.
int SwingCount(int vibrato, float duration) {
  return std::max(1, static_cast<int>(static_cast<float>(vibrato) * duration) - 1);
}
// Fades in equal steps: of 4 swings the strengths are 1, 0.75, 0.5 and 0.25.
float Remaining(int swing, int count) { return 1 - static_cast<float>(swing) / static_cast<float>(count); }

}  // namespace

Tween Animate(Node& node, Track track, Vec2 end, float duration) {
  // Tracks with a single value use end.x and ignore end.y.
  const Accessor accessor = AccessorOf(node, track);
  return Tween::To(accessor.get, accessor.set, {end.x, end.y}, duration).SetTarget(node);
}

Tween Animate(Node& node, Track track, float end, float duration) {
  return Animate(node, track, Vec2{end, end}, duration);
}

Tween AnimateColor(Node& node, Color end, float duration) {
  const auto toChannels = [](Color color) { return Channels{color.r, color.g, color.b, color.a}; };
  return Tween::To([&node, toChannels] { return toChannels(node.color()); },
                   [&node](const Channels& value) {
                     node.SetColor({value[0], value[1], value[2], value[3]});
                   },
                   toChannels(end), duration)
      .SetTarget(node);
}

Tween Punch(Node& node, Track track, Vec2 punch, float duration, int vibrato, float elasticity) {
  const int count = SwingCount(vibrato, duration);
  std::vector<Vec2> offsets;
  // Even swings go out and odd ones back. A punch of 20 with 4 swings and an elasticity of 0.5
  // gives 20, -7.5, 10 and -2.5.
  for (int i = 0; i < count; ++i) offsets.push_back(punch * Remaining(i, count) * (i % 2 == 0 ? 1 : -elasticity));
  return WobbleThrough(node, track, std::move(offsets), duration);
}

Tween Shake(Node& node, Track track, Vec2 strength, float duration, int vibrato, float randomness, bool fadeOut) {
  // A source of its own: a shake must not use up the game's random numbers.
  static std::minstd_rand jitter;
  constexpr float kHalfTurn = std::numbers::pi_v<float>;
  const int count = SwingCount(vibrato, duration);
  std::uniform_real_distribution<float> stray(-1, 1);
  std::vector<Vec2> offsets;
  float angle = 0;
  for (int i = 0; i < count; ++i) {
    // Half a turn sends each jolt back across rest, and the stray bends it: with 90 degrees the
    // turn lies between 90 and 270. With a randomness of 0 the jolts stay on the x axis.
    angle += kHalfTurn + stray(jitter) * randomness / 180 * kHalfTurn;
    offsets.push_back(Vec2{std::cos(angle) * strength.x, std::sin(angle) * strength.y} *
                      (fadeOut ? Remaining(i, count) : 1));
  }
  return WobbleThrough(node, track, std::move(offsets), duration);
}

}  // namespace qelmara::engine

#pragma once

#include "engine/node.h"
#include "engine/tween/tween.h"

namespace qelmara::engine {

// What a tween can move. X and Y leave the other axis to others.
enum class Track {
  AnchoredPosition,
  AnchoredX,
  AnchoredY,
  LocalPosition,
  LocalX,
  LocalY,
  ScreenPosition,
  ScreenX,
  ScreenY,
  Scale,
  ScaleX,
  ScaleY,
  Size,
  Width,
  Height,
  Rotation,
  Alpha,       // Of the whole subtree.
  ColorAlpha,  // Of the node's own colour.
};

// Animate(node, Track::Scale, 1.2f, 0.3f).SetLoops(2, LoopType::Yoyo). One number stands for both axes.
Tween Animate(Node& node, Track track, Vec2 end, float duration);
Tween Animate(Node& node, Track track, float end, float duration);
Tween AnimateColor(Node& node, Color end, float duration);

// Springs out by `punch` and swings back to rest; `elasticity` is how far it swings the other way.
Tween Punch(Node& node, Track track, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
// Jitters `vibrato` times a second; `randomness` is how many degrees a jolt may stray from straight back.
Tween Shake(Node& node, Track track, Vec2 strength, float duration, int vibrato = 10, float randomness = 90,
            bool fadeOut = true);

}  // namespace qelmara::engine

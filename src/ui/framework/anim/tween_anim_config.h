#pragma once

#include "engine/node.h"
#include "engine/tween/tween.h"

namespace qelmara {

// One entry of a TweenAnimPlayer, read from its item in the layout. TweenAnimConfig.qml explains the fields.
class TweenAnimConfig {
 public:
  // `owner` is animated when the entry names no target.
  TweenAnimConfig(const engine::Node& entry, engine::Node& owner);

  bool autoPlay() const { return entry_.GetBool("autoPlay"); }
  // Not active when the kind is None or the target lacks what the kind animates.
  engine::Tween Build() const;

 private:
  engine::Tween BuildMotion() const;
  engine::Tween BuildRotation(float degrees) const;
  void ApplyEase(engine::Tween tween) const;
  Vec3 ReadVector(const char* property) const;

  const engine::Node& entry_;
  engine::Node& target_;
};

}  // namespace qelmara

#pragma once

#include <string>

#include "engine/effects/vfx_engine.h"
#include "engine/node.h"

namespace qelmara::engine {

// Shows one effect at a time over its own area. It stops when it is hidden.
class UIParticlePlayer : public Node {
 public:
  using Node::Node;

  // The effect that the layout names.
  void Play() { Play(GetString("effectPath")); }
  void Play(const std::string& path);
  void Stop();
  bool IsPlaying() const { return VFXEngine::Instance().IsPlaying(effect_); }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  EffectId effect_ = EffectId::None;
  // Rises with every play and stop, so that a late answer can tell that it is no longer wanted.
  int playToken_ = 0;
};

}  // namespace qelmara::engine

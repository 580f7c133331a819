#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "base/signal.h"
#include "core/singleton.h"
#include "engine/effects/particle_system.h"

namespace qelmara::engine {

// Names one playing of an effect. It goes stale when that ends, even if the instance plays again for another.
enum class EffectId { None = 0 };

// Lends effect instances, and takes back those that have ended.
class VFXEngine : public Singleton<VFXEngine> {
 public:
  static constexpr int MAX_POOL_SIZE_PER_EFFECT = 3;
  static constexpr int MAX_TOTAL_PARTICLES = 10;

  VFXEngine();

  // Plays inside `stage`. The answer comes at once when an idle instance is at hand, and is None on failure.
  void PlayEffect(const std::string& effectPath, Node& stage, std::function<void(EffectId)> onLoaded = {});
  // A stale id is ignored.
  void StopEffect(EffectId id);
  bool IsPlaying(EffectId id) const { return playingParticles_.contains(id); }

 private:
  int GetTotalPooledCount() const;
  struct PlayingParticle {
    NodeRef<ParticleSystem> particleSystem;
    std::string effectPath;
  };

  ParticleSystem* GetFromPool(const std::string& effectPath);
  void RecycleToPool(ParticleSystem& instance, const std::string& effectPath);
  EffectId SetupAndPlayParticle(ParticleSystem& instance, const std::string& effectPath, Node& stage);
  void UpdatePlayingParticles();

  std::map<std::string, std::deque<NodeRef<ParticleSystem>>> particlePoolDict_;
  std::map<EffectId, PlayingParticle> playingParticles_;
  int lastId_ = 0;
  Subscription onFrame_;
};

}  // namespace qelmara::engine

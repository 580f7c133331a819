/*
 * Keeps effect instances in two places: playing ones under an id, idle ones in a queue for their
 * path. A request takes an idle instance or loads a new one, puts it on the stage and answers with
 * the id. Each frame, instances that have ended or vanished lose their id, and the ended ones are
 * pooled again or destroyed.
 */
#include "engine/effects/vfx_engine.h"

#include "base/diagnostics/log.h"
#include "base/ranges.h"
#include "base/routines/frame_clock.h"
#include "engine/assets/asset_engine.h"
#include "engine/layouts.h"

namespace qelmara::engine {

VFXEngine::VFXEngine() : onFrame_(FrameClock::OnUpdate([this] { UpdatePlayingParticles(); })) {}

void VFXEngine::PlayEffect(const std::string& effectPath, Node& stage, std::function<void(EffectId)> onLoaded) {
  if (effectPath.empty()) {
    LogWarning("[VFXEngine] 特效路径为空");
    return Invoke(onLoaded, EffectId::None);
  }
  if (ParticleSystem* idle = GetFromPool(effectPath)) {
    return Invoke(onLoaded, SetupAndPlayParticle(*idle, effectPath, stage));
  }
  // The stage may vanish during loading, so it is held by NodeRef; in that case the new instance
  // is destroyed and the answer is None.
  AssetEngine::LoadInstanceAsync(effectPath, InterfaceRoot(), [=, this, holder = NodeRef(&stage)](Node* instance) {
    auto* system = dynamic_cast<ParticleSystem*>(instance);
    if (system != nullptr && holder) return Invoke(onLoaded, SetupAndPlayParticle(*system, effectPath, *holder));
    if (instance == nullptr) {
      LogError("[VFXEngine] 无法加载特效: {}", effectPath);
    } else {
      if (system == nullptr) LogWarning("[VFXEngine] 特效预制体中未找到ParticleSystem: {}", effectPath);
      instance->Destroy();
    }
    Invoke(onLoaded, EffectId::None);
  });
}

EffectId VFXEngine::SetupAndPlayParticle(ParticleSystem& instance, const std::string& effectPath, Node& stage) {
  instance.SetParent(stage);
  instance.Restart();
  // The first id is 1, so None stays free to mean failure.
  const EffectId id{++lastId_};
  playingParticles_[id] = {&instance, effectPath};
  return id;
}

void VFXEngine::StopEffect(EffectId id) {
  const auto entry = playingParticles_.extract(id);
  if (entry && entry.mapped().particleSystem) RecycleToPool(*entry.mapped().particleSystem, entry.mapped().effectPath);
}

void VFXEngine::UpdatePlayingParticles() {
  for (auto next = playingParticles_.begin(); next != playingParticles_.end();) {
    // Step on before StopEffect, which removes the entry that the iterator stood on.
    const auto& [id, playing] = *next++;
    if (!playing.particleSystem || !playing.particleSystem->IsAlive()) StopEffect(id);
  }
}

ParticleSystem* VFXEngine::GetFromPool(const std::string& effectPath) {
  auto& idle = particlePoolDict_[effectPath];
  if (idle.empty()) return nullptr;
  ParticleSystem* oldest = idle.front().get();
  idle.pop_front();
  return oldest;
}

void VFXEngine::RecycleToPool(ParticleSystem& instance, const std::string& effectPath) {
  auto& idle = particlePoolDict_[effectPath];
  // Only idle instances count. With 3, 3, 3 and 1 idle for four effects the total is 10, so the
  // next one to end is destroyed even if its own queue has room.
  if (CountOf(idle) >= MAX_POOL_SIZE_PER_EFFECT || GetTotalPooledCount() >= MAX_TOTAL_PARTICLES)
    return instance.Destroy();
  instance.SetActive(false);
  instance.SetParent(InterfaceRoot());
  idle.emplace_back(&instance);
}

int VFXEngine::GetTotalPooledCount() const {
  int total = 0;
  for (const auto& [effectPath, idle] : particlePoolDict_) total += CountOf(idle);
  return total;
}

}  // namespace qelmara::engine

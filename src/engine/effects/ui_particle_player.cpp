/*
 * Plays one effect through VFXEngine by stopping the old one first, then keeping the id that the
 * answer brings, whether that comes inside PlayEffect or later.
 */
#include "engine/effects/ui_particle_player.h"

#include "base/diagnostics/log.h"

namespace qelmara::engine {

void UIParticlePlayer::Play(const std::string& path) {
  if (path.empty()) return LogWarning("[UIParticlePlayer] 特效路径为空");
  Stop();
  Set("effectPath", path);
  VFXEngine::Instance().PlayEffect(path, *this, [self = NodeRef(this), token = playToken_, path](EffectId effect) {
    // After a newer Play or Stop, or while hidden, the arriving effect is stopped rather than
    // kept.
    if (!self || self->playToken_ != token || !self->activeInHierarchy())
      return VFXEngine::Instance().StopEffect(effect);
    if (effect == EffectId::None) LogError("[UIParticlePlayer] 播放特效失败: {}", path);
    self->effect_ = effect;
  });
}

void UIParticlePlayer::Stop() {
  ++playToken_;
  VFXEngine::Instance().StopEffect(std::exchange(effect_, EffectId::None));
}

void UIParticlePlayer::OnEnable() {
  if (GetBool("playOnEnable") && !IsPlaying()) Play();
}

}  // namespace qelmara::engine

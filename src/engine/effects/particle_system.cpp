/*
 * Restarts an effect by zeroing "time" and turning ticking on, after which OnUpdate adds each
 * frame's delta to it.
 */
#include "engine/effects/particle_system.h"

#include "base/routines/frame_clock.h"

namespace qelmara::engine {

void ParticleSystem::Restart() {
  Set("time", 0.0f);
  SetActive(true);
  SetTicking(true);
}

void ParticleSystem::OnUpdate() { Set("time", GetFloat("time") + FrameClock::deltaTime()); }

}  // namespace qelmara::engine

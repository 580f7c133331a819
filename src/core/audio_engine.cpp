/*
 * Passes the name "audio" to Unbuilt and ignores the four settings.
 */
#include "core/audio_engine.h"

#include "base/unbuilt.h"

namespace qelmara {

void AudioEngine::ApplySettings(float, float, bool, bool) { Unbuilt("audio"); }

}  // namespace qelmara

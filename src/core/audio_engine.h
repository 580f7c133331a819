#pragma once

#include "core/singleton.h"

namespace qelmara {

// Plays the music and the sound effects.
class AudioEngine : public Singleton<AudioEngine> {
 public:
  // Takes the player's stored settings. Publishes nothing.
  void ApplySettings(float music, float sfx, bool musicMute, bool sfxMute);
};

}  // namespace qelmara

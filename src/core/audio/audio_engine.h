#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/routines/routine.h"
#include "core/audio/audio_device.h"
#include "core/singleton.h"

namespace qelmara {

struct AudioEvent {
  enum class AudioEventType { BGMPlay, BGMChange, BGMStop, SFXStopAll, BGMVolumeChange, SFXVolumeChange };

  AudioEventType EventType;
  std::string AudioName;
};

// All of the game's sound: one music channel and a growing pool of effect sources.
// Without a device it keeps its settings and plays nothing.
class AudioEngine : public Singleton<AudioEngine> {
 public:
  static constexpr int SFX_POOL_SIZE = 10;
  static constexpr float DEFAULT_FADE_DURATION = 0.5f;
  static constexpr int SFX_WARNING_THRESHOLD = 10;

  // Null drops the sources and clips, which must go before the window system does.
  void SetDevice(std::unique_ptr<IAudioDevice> device);

  float SfxVolume() const { return sfxVolume_; }
  // Publishes nothing.
  void ApplySettings(float music, float sfx, bool musicMute, bool sfxMute);

  void PlayBGM(const std::string& clipPath, bool loop = true, bool fadeIn = true,
               float fadeDuration = DEFAULT_FADE_DURATION);

  // Unlike a one-shot effect, the mute is asked when the clip is ready, and an empty address is warned of.
  void PlaySFX(const std::string& clipPath, float volumeScale = 1);
  void PlayOneShotSFX(const std::string& clipPath, float volumeScale = 1);

 private:
  float GetActualMusicVolume() const { return isMusicMuted_ ? 0 : musicVolume_; }
  // A cached clip arrives within the call; one that fails arrives as null.
  void LoadAudioClip(const std::string& path, std::function<void(AudioClipPtr)> callback = {});
  void ClearAudioCache() { audioClipCache_.clear(); }
  void SetMusicMuted(bool muted);
  void ApplyMusicVolume();
  void LoadMusic(const char* operation, const std::string& path, std::function<void(AudioClipPtr)> onLoaded);
  void PlayBGMInternal(AudioClipPtr clip, const std::string& name, bool loop, bool fadeIn, float fadeDuration);
  Routine FadeIn(float duration);

  void StartSfx(AudioClipPtr clip, float volumeScale);
  IAudioSource& GetAvailableSfxSource();
  void CheckSfxPlayCount(const std::string& clipName);

  std::unique_ptr<IAudioDevice> device_;
  std::unique_ptr<IAudioSource> bgmSource_;
  std::vector<std::unique_ptr<IAudioSource>> sfxPool_;
  std::map<std::string, AudioClipPtr> audioClipCache_;
  RoutineHandle fadeBgmRoutine_;
  float musicVolume_ = 1;
  float sfxVolume_ = 1;
  bool isMusicMuted_ = false;
  bool isSfxMuted_ = false;
  int sfxPlayCountThisFrame_ = 0;
  std::int64_t lastFrameCount_ = -1;
};

// The two sounds that commands end on.
void PlayRewardSound();
void PlayFailSound();

}  // namespace qelmara

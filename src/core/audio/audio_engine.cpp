/*
 * Plays music on one source of its own and sound effects on a pool of sources. A play call checks
 * its path and passes a callback to LoadAudioClip, which answers from the cache or through the
 * device; the callback then sets the volume and starts the clip. The clip may therefore start
 * after the play call has returned. Without a device, load requests are dropped and their
 * callbacks never run.
 */
#include "core/audio/audio_engine.h"

#include "base/diagnostics/log.h"
#include "base/rounding.h"
#include "base/routines/frame_clock.h"
#include "core/event_manager.h"
#include "core/global_defines.h"

namespace qelmara {
namespace {

using AudioEventType = AudioEvent::AudioEventType;

// Calls `step` once a frame with the share of the duration that has passed, ending on 1.
Routine Ramp(float duration, std::function<void(float)> step) {
  // Time is added before the first step, so with a duration of 1 and frames of 0.25 the shares are
  // 0.25, 0.5, 0.75 and 1. The clamp holds back a long last frame. A duration of zero skips the
  // loop, and the step after it still sets the full share.
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += FrameClock::deltaTime();
    step(Clamp01(elapsed / duration));
    co_await NextFrame();
  }
  step(1);
}

}  // namespace

void AudioEngine::SetDevice(std::unique_ptr<IAudioDevice> device) {
  // The fade goes first because its steps use bgmSource_. Sources and cached clips belong to the
  // old device, so they are released before it is replaced.
  fadeBgmRoutine_.Stop();
  sfxPool_.clear();
  bgmSource_.reset();
  ClearAudioCache();

  device_ = std::move(device);
  if (device_ == nullptr) return;
  bgmSource_ = device_->CreateSource();
  for (int i = 0; i < SFX_POOL_SIZE; ++i) sfxPool_.push_back(device_->CreateSource());
}

void AudioEngine::SetMusicMuted(bool muted) {
  isMusicMuted_ = muted;
  ApplyMusicVolume();
}

void AudioEngine::ApplySettings(float music, float sfx, bool musicMute, bool sfxMute) {
  musicVolume_ = Clamp01(music);
  sfxVolume_ = Clamp01(sfx);
  isSfxMuted_ = sfxMute;
  // Comes last because it also sends the music volume to the source, after the new values are
  // stored. Effects already playing are not touched; they keep the volume they started with.
  SetMusicMuted(musicMute);
}

void AudioEngine::ApplyMusicVolume() {
  // Settings may arrive before there is a device, and so before there is a source.
  if (bgmSource_ != nullptr) bgmSource_->SetVolume(GetActualMusicVolume());
}

void AudioEngine::LoadMusic(const char* operation, const std::string& path,
                            std::function<void(AudioClipPtr)> onLoaded) {
  if (path.empty()) return LogWarning("[AudioEngine] {}: 音频路径为空", operation);
  LoadAudioClip(path, [path, onLoaded = std::move(onLoaded)](AudioClipPtr clip) {
    if (clip == nullptr) return LogError("[AudioEngine] 无法加载背景音乐: {}", path);
    onLoaded(std::move(clip));
  });
}

void AudioEngine::PlayBGM(const std::string& clipPath, bool loop, bool fadeIn, float fadeDuration) {
  // The arguments are captured by value, since loading can finish after the caller's strings are
  // gone.
  LoadMusic("PlayBGM", clipPath,
            [=, this](AudioClipPtr clip) { PlayBGMInternal(std::move(clip), clipPath, loop, fadeIn, fadeDuration); });
}

void AudioEngine::PlayBGMInternal(AudioClipPtr clip, const std::string& name, bool loop, bool fadeIn,
                                  float fadeDuration) {
  // An earlier fade would go on setting the volume of the new clip.
  fadeBgmRoutine_.Stop();
  // The volume is set before Play, so that a clip fading in does not start at the previous level.
  bgmSource_->SetVolume(fadeIn ? 0 : GetActualMusicVolume());
  bgmSource_->Play(std::move(clip), loop);
  if (fadeIn) fadeBgmRoutine_ = StartRoutine(FadeIn(fadeDuration));
  Publish(AudioEvent{AudioEventType::BGMPlay, name});
}

// Every fade reads the volume on each step, so that a mute during it holds.
Routine AudioEngine::FadeIn(float duration) {
  return Ramp(duration, [this](float share) { bgmSource_->SetVolume(GetActualMusicVolume() * share); });
}

void AudioEngine::PlaySFX(const std::string& clipPath, float volumeScale) {
  if (clipPath.empty()) return LogWarning("[AudioEngine] PlaySFX: 音频路径为空");
  CheckSfxPlayCount(clipPath);
  LoadAudioClip(clipPath, [=, this](AudioClipPtr clip) {
    if (clip == nullptr) return LogError("[AudioEngine] 无法加载音效: {}", clipPath);
    // The mute is tested when the clip is ready, so muting during the load still counts. The clip
    // is cached even if it is not played.
    if (!isSfxMuted_) StartSfx(std::move(clip), volumeScale);
  });
}

void AudioEngine::PlayOneShotSFX(const std::string& clipPath, float volumeScale) {
  // Unlike PlaySFX, this tests the mute first, so a muted call neither loads nor counts. An empty
  // path is passed over without a warning.
  if (isSfxMuted_ || clipPath.empty()) return;
  CheckSfxPlayCount(clipPath);
  LoadAudioClip(clipPath, [=, this](AudioClipPtr clip) {
    if (clip != nullptr) StartSfx(std::move(clip), volumeScale);
  });
}

void AudioEngine::StartSfx(AudioClipPtr clip, float volumeScale) {
  IAudioSource& source = GetAvailableSfxSource();
  source.SetVolume(sfxVolume_ * volumeScale);
  source.Play(std::move(clip), false);
}

IAudioSource& AudioEngine::GetAvailableSfxSource() {
  for (const auto& source : sfxPool_) {
    if (!source->isPlaying()) return *source;
  }
  // With every source busy the pool grows instead of cutting a sound off. The reference outlasts
  // later growth, because the pool holds pointers to the sources.
  return *sfxPool_.emplace_back(device_->CreateSource());
}

void AudioEngine::CheckSfxPlayCount(const std::string& clipName) {
  if (device_ == nullptr) return;
  // The exchange stores the current frame and returns the one of the last call; if they differ,
  // the count starts again.
  if (std::exchange(lastFrameCount_, FrameClock::frameCount()) != FrameClock::frameCount()) sfxPlayCountThisFrame_ = 0;
  const int count = ++sfxPlayCountThisFrame_;
  // The first warning comes exactly at the threshold and the shorter one at each further multiple,
  // so a burst does not log every sound.
  if (count == SFX_WARNING_THRESHOLD) {
    LogWarning("[AudioEngine] 单帧内播放音效数量达到 {} 个! 最后播放的音效: {}。请检查是否存在音效播放逻辑问题。",
               count, clipName);
  } else if (count % SFX_WARNING_THRESHOLD == 0) {
    LogWarning("[AudioEngine] 单帧内已播放 {} 个音效! 当前音效: {}", count, clipName);
  }
}

void AudioEngine::LoadAudioClip(const std::string& path, std::function<void(AudioClipPtr)> callback) {
  if (device_ == nullptr) return;
  if (const auto cached = audioClipCache_.find(path); cached != audioClipCache_.end()) {
    // For a cached clip the callback runs before this call returns.
    return Invoke(std::move(callback), cached->second);
  }
  device_->LoadClip(path, [=, this](AudioClipPtr clip, const std::string& failure) {
    // The device may have been removed while the clip was loading; there is then no source to play
    // on.
    if (device_ == nullptr) return;
    if (clip != nullptr) {
      // Only successes are cached, so a failed path is loaded anew at the next request.
      audioClipCache_[path] = clip;
    } else {
      LogError("[AudioEngine] 加载音频失败: {}, 错误: {}", path, failure);
    }
    // Runs after a failure too, with a null clip, so each callback has to test for null.
    Invoke(callback, std::move(clip));
  });
}

void PlayRewardSound() { AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY); }

void PlayFailSound() { AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_FAIL_KEY); }

}  // namespace qelmara

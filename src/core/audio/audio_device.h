#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qelmara {

// What a device needs to play a sound. Only the device that loaded it looks inside.
struct AudioClip {
  virtual ~AudioClip() = default;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Plays one clip at a time.
class IAudioSource {
 public:
  virtual ~IAudioSource() = default;

  // From the beginning.
  virtual void Play(AudioClipPtr clip, bool loop) = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  // Does nothing unless paused.
  virtual void Resume() = 0;
  virtual bool isPlaying() const = 0;
  virtual void SetVolume(float volume) = 0;
  virtual float volume() const = 0;
};

// Decoding and output.
class IAudioDevice {
 public:
  // The clip is null when it failed to load, and the text then says why.
  using LoadCallback = std::function<void(AudioClipPtr clip, const std::string& failure)>;

  virtual ~IAudioDevice() = default;

  virtual std::unique_ptr<IAudioSource> CreateSource() = 0;
  virtual void LoadClip(const std::string& address, LoadCallback onLoaded) = 0;
};

}  // namespace qelmara

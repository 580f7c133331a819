#pragma once

#include <memory>
#include <string>

#include "base/signal.h"
#include "engine/assets/bitmap.h"

namespace qelmara::engine {

// Decodes a video into pictures, in real time.
class VideoPlayer {
 public:
  VideoPlayer();
  ~VideoPlayer();

  // A file's path, or an address with "://".
  void Prepare(const std::string& source, bool loop);
  void Play();
  void Pause();
  void Stop();
  // Both wait until the clip is prepared; the speed is kept for it.
  void Seek(double seconds);
  void SetSpeed(float speed);
  // A video has no sound until it is given a volume.
  void SetVolume(float volume);

  bool isPrepared() const { return isPrepared_; }
  bool isPlaying() const;
  double length() const;  // 0 until prepared.
  // Whether any player holds a source, so that a stepped clock must also run the event loop.
  static bool isAnyLoaded() { return loadedCount > 0; }

  Signal<> onPrepared;
  Signal<const Bitmap&> onFrame;
  Signal<> onEnded;  // Never while looping.
  Signal<const std::string&> onError;

 private:
  struct Clip;
  struct Impl;

  void SetLoaded(bool isLoaded);
  void Connect(Clip& clip);

  static inline int loadedCount = 0;

  bool isPreparing_ = false;
  bool isPrepared_ = false;
  bool isLoaded_ = false;
  float speed_ = 1;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qelmara::engine

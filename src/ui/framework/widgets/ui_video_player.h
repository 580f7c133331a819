/*
 * Declares an image widget that feeds itself from a video player, which it creates at the first
 * Play. Callers steer it with the playback methods and learn of its progress through the signals.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/media/video_player.h"
#include "engine/widgets/image.h"

namespace qelmara {

// Shows a video with packed alpha. UIVideoPlayer.qml has its settings.
class UIVideoPlayer : public engine::Image {
 public:
  using Image::Image;

  // Always prepares anew.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  // Prepares first if need be.
  void SeekAndPause(double seconds);

  double GetClipLength() const { return player_ ? player_->length() : 0; }  // 0 until prepared.
  float playbackSpeed() const { return GetFloat("playbackSpeed"); }
  void SetPlaybackSpeed(float speed);

  void OnEnable() override;
  void OnDisable() override;

  Signal<> OnPrepared;
  // Sent with the first frame during playback, not when Resume is called.
  Signal<> OnStarted;
  Signal<> OnFinished;
  Signal<const std::string&> OnError;

 private:
  // False without a player, so Pause and Resume do nothing before the first Play.
  bool IsPlaying() const { return player_ && player_->isPlaying(); }
  bool isPrepared() const { return player_ && player_->isPrepared(); }
  bool isSideBySide() const { return GetString("packMode") == "LeftRight"; }
  void CreatePlayer();
  void HandlePrepared();
  void HandleFrame(const engine::Bitmap& packed);
  void HideUntilFirstFrame();

  // Declared after the signals that its callbacks emit, so it is destroyed before them.
  std::unique_ptr<engine::VideoPlayer> player_;
  // Waits for HandlePrepared; Stop drops it.
  std::optional<double> pendingSeekTime_;
  bool hasStarted_ = false;
};

}  // namespace qelmara

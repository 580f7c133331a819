/*
 * Plays sound files through Qt Multimedia. LoadClip checks that the file exists and hands out its
 * URL; the file is opened when a source plays the clip, so decoding errors reach the log and not
 * the load callback. Each source makes one player at its first Play and keeps it for later clips,
 * and until then its other calls work without one.
 */
#include "engine/media/audio_device.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include "base/diagnostics/log.h"
#include "base/paths.h"
#include "base/routines/routine.h"

namespace qelmara::engine {
namespace {

struct FileClip : AudioClip {
  QUrl file;
};

class MediaSource : public IAudioSource {
 public:
  void Play(AudioClipPtr clip, bool loop) override {
    // A pipeline is slow to make, and most of the pool is never used.
    if (player_ == nullptr) CreatePlayer();
    player_->stop();
    // The cast is unchecked: the clip must be non-null and come from this device's LoadClip.
    player_->setSource(static_cast<const FileClip&>(*clip).file);
    player_->setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    player_->play();
  }

  void Stop() override {
    if (player_ != nullptr) player_->stop();
  }

  void Pause() override {
    if (isPlaying()) player_->pause();
  }

  void Resume() override {
    // A stopped source stays stopped.
    if (state() == QMediaPlayer::PausedState) player_->play();
  }

  bool isPlaying() const override {
    // Without a player state() is stopped, so player_ is not read.
    return state() == QMediaPlayer::PlayingState && player_->error() == QMediaPlayer::NoError;
  }
  float volume() const override { return volume_; }

  void SetVolume(float volume) override {
    // Kept for CreatePlayer when there is no output yet.
    volume_ = volume;
    if (output_ != nullptr) output_->setVolume(volume);
  }

 private:
  QMediaPlayer::PlaybackState state() const { return player_ ? player_->playbackState() : QMediaPlayer::StoppedState; }

  void CreatePlayer() {
    output_ = std::make_unique<QAudioOutput>();
    output_->setVolume(volume_);
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, [](QMediaPlayer::Error, const QString& text) {
      LogWarning("[AudioDevice] {}", text.toStdString());
    });
  }

  // Declared before player_, which plays into it, so that it is destroyed after.
  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> player_;
  float volume_ = 1;
};

class MediaDevice : public IAudioDevice {
 public:
  std::unique_ptr<IAudioSource> CreateSource() override { return std::make_unique<MediaSource>(); }

  void LoadClip(const std::string& address, LoadCallback onLoaded) override {
    // A missing file is put off as well, so both outcomes reach the caller the same way.
    RunNextFrame([address, onLoaded = std::move(onLoaded)] {
      const std::filesystem::path file = AssetPath(address);
      if (!std::filesystem::is_regular_file(file)) return onLoaded(nullptr, "no such file");
      auto clip = std::make_shared<FileClip>();
      clip->file = QUrl::fromLocalFile(QString::fromStdString(file.string()));
      onLoaded(std::move(clip), "");
    });
  }
};

}  // namespace

std::unique_ptr<IAudioDevice> CreateAudioDevice() {
  // Qt's FFmpeg backend stalls on MP3 files.
  qputenv("QT_MEDIA_BACKEND", "gstreamer");
  // Qt picks its backend when multimedia is first used, so the variable is set before a source
  // exists.
  return std::make_unique<MediaDevice>();
}

}  // namespace qelmara::engine

#include "engine/media/video_player.h"

#include <QAudioOutput>
#include <QFile>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "engine/internal/bitmap_access.h"
#include "engine/internal/convert.h"

namespace qelmara::engine {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

}  // namespace

struct VideoPlayer::Impl {
  std::unique_ptr<QFile> file;  // First, so that it outlives the player that reads it.
  QVideoSink sink;
  std::unique_ptr<QAudioOutput> output;
  QMediaPlayer player;
  QObject connections;  // Last, so that nothing is heard from a player that is being destroyed.
};

VideoPlayer::VideoPlayer() {
  qputenv("QT_MEDIA_BACKEND", "gstreamer");
  impl_ = std::make_unique<Impl>();
  impl_->player.setVideoSink(&impl_->sink);
  QObject* context = &impl_->connections;
  const auto onStatus = [this](QMediaPlayer::MediaStatus status) {
    // The player's own status: a queued one may be the last source's, come after the next source was set.
    const QMediaPlayer::MediaStatus current = impl_->player.mediaStatus();
    const bool isReady = current == QMediaPlayer::LoadedMedia || current == QMediaPlayer::BufferedMedia;
    if (isReady && std::exchange(isPreparing_, false)) {
      isPrepared_ = true;
      if (impl_->player.playbackRate() != speed_) impl_->player.setPlaybackRate(speed_);
      onPrepared.Emit();
    } else if (status == QMediaPlayer::EndOfMedia && isPrepared_ && impl_->player.loops() == QMediaPlayer::Once) {
      onEnded.Emit();
    }
  };
  // Queued, because handlers call back into the player.
  QObject::connect(&impl_->player, &QMediaPlayer::mediaStatusChanged, context, onStatus, Qt::QueuedConnection);
  QObject::connect(
      &impl_->player, &QMediaPlayer::errorOccurred, context,
      [this](QMediaPlayer::Error, const QString& text) { onError.Emit(text.toStdString()); }, Qt::QueuedConnection);
  QObject::connect(&impl_->sink, &QVideoSink::videoFrameChanged, context, [this](const QVideoFrame& frame) {
    if (frame.isValid() && isPrepared_) onFrame.Emit(BitmapAccess::Wrap(frame.toImage()));
  });
}

VideoPlayer::~VideoPlayer() { SetLoaded(false); }

void VideoPlayer::SetLoaded(bool isLoaded) {
  if (std::exchange(isLoaded_, isLoaded) != isLoaded) loadedCount += isLoaded ? 1 : -1;
}

// The backend seeks inside every change of source, right after it starts the new pipeline; a decoder that adds its
// pads meanwhile waits for a lock that the seek holds, and the seek waits for the decoder. A file is therefore fed
// through a device, whose data only the main thread reads: no pad can come before the change of source has returned.
// Seeks of our own wait for the clip to be loaded, when every pad is there.
void VideoPlayer::Prepare(const std::string& source, bool loop) {
  Stop();
  isPreparing_ = true;
  SetLoaded(true);
  impl_->player.setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
  const bool isAddress = source.find("://") != std::string::npos;
  const QUrl url = isAddress ? QUrl(ToQt(source)) : QUrl::fromLocalFile(ToQt(source));
  // Only a remote address is left to the backend's own reader.
  if (!url.isLocalFile()) return impl_->player.setSource(url);

  auto file = std::make_unique<QFile>(url.toLocalFile());
  // A file that cannot be read sends no data either; the backend then reports it as usual.
  if (!file->open(QIODevice::ReadOnly)) return impl_->player.setSource(url);
  impl_->file = std::move(file);
  impl_->player.setSourceDevice(impl_->file.get(), url);
}

void VideoPlayer::Stop() {
  isPreparing_ = false;
  isPrepared_ = false;
  SetLoaded(false);
  impl_->player.setSource({});
  impl_->file.reset();
}

void VideoPlayer::SetVolume(float volume) {
  if (impl_->output == nullptr) {
    impl_->output = std::make_unique<QAudioOutput>();
    impl_->player.setAudioOutput(impl_->output.get());
  }
  impl_->output->setVolume(volume);
}

void VideoPlayer::Play() { impl_->player.play(); }
void VideoPlayer::Pause() { impl_->player.pause(); }
void VideoPlayer::Seek(double seconds) {
  if (isPrepared_) impl_->player.setPosition(static_cast<qint64>(seconds * kMillisecondsPerSecond));
}
void VideoPlayer::SetSpeed(float speed) {
  speed_ = speed;
  if (isPrepared_) impl_->player.setPlaybackRate(speed);
}
bool VideoPlayer::isPlaying() const { return impl_->player.playbackState() == QMediaPlayer::PlayingState; }
double VideoPlayer::length() const {
  return isPrepared_ ? static_cast<double>(impl_->player.duration()) / kMillisecondsPerSecond : 0;
}

}  // namespace qelmara::engine

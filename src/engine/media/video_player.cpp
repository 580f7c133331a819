#include "engine/media/video_player.h"

#include <QAudioOutput>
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
    const bool isReady = status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia;
    if (isReady && std::exchange(isPreparing_, false)) {
      isPrepared_ = true;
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

void VideoPlayer::Prepare(const std::string& source, bool loop) {
  Stop();
  isPreparing_ = true;
  SetLoaded(true);
  const bool isAddress = source.find("://") != std::string::npos;
  impl_->player.setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
  impl_->player.setSource(isAddress ? QUrl(ToQt(source)) : QUrl::fromLocalFile(ToQt(source)));
}

void VideoPlayer::Stop() {
  isPreparing_ = false;
  isPrepared_ = false;
  SetLoaded(false);
  impl_->player.setSource({});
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
  impl_->player.setPosition(static_cast<qint64>(seconds * kMillisecondsPerSecond));
}
void VideoPlayer::SetSpeed(float speed) { impl_->player.setPlaybackRate(speed); }
bool VideoPlayer::isPlaying() const { return impl_->player.playbackState() == QMediaPlayer::PlayingState; }
double VideoPlayer::length() const {
  return isPrepared_ ? static_cast<double>(impl_->player.duration()) / kMillisecondsPerSecond : 0;
}

}  // namespace qelmara::engine

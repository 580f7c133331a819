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

// The backend seeks inside every change of source, right after it starts the new pipeline; a decoder that adds its
// pads meanwhile waits for a lock that the seek holds, and the seek waits for the decoder. A file is therefore fed
// through a device, whose data only the main thread reads: no pad can come before the change of source has returned.
// The backend's reader of a device asks for data with queued calls, and one player keeps one reader for all its
// sources, so each clip has a player of its own: whatever was queued for the last clip goes with its player.
struct VideoPlayer::Clip {
  std::unique_ptr<QFile> file;  // First, so that it outlives the player that reads it.
  QVideoSink sink;
  QMediaPlayer player;
  QObject connections;  // Last, so that nothing is heard from a player that is being destroyed.
};

struct VideoPlayer::Impl {
  std::unique_ptr<QAudioOutput> output;  // Before the clip, which plays into it.
  std::unique_ptr<Clip> clip;
};

VideoPlayer::VideoPlayer() {
  qputenv("QT_MEDIA_BACKEND", "gstreamer");
  impl_ = std::make_unique<Impl>();
}

VideoPlayer::~VideoPlayer() { Stop(); }

void VideoPlayer::SetLoaded(bool isLoaded) {
  if (std::exchange(isLoaded_, isLoaded) != isLoaded) loadedCount += isLoaded ? 1 : -1;
}

void VideoPlayer::Connect(Clip& clip) {
  QMediaPlayer& player = clip.player;
  const auto onStatus = [this, &player](QMediaPlayer::MediaStatus status) {
    const bool isReady = status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia;
    if (isReady && std::exchange(isPreparing_, false)) {
      isPrepared_ = true;
      if (player.playbackRate() != speed_) player.setPlaybackRate(speed_);
      onPrepared.Emit();
    } else if (status == QMediaPlayer::EndOfMedia && isPrepared_ && player.loops() == QMediaPlayer::Once) {
      onEnded.Emit();
    }
  };
  // Queued, because handlers call back into the player.
  QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &clip.connections, onStatus, Qt::QueuedConnection);
  QObject::connect(
      &player, &QMediaPlayer::errorOccurred, &clip.connections,
      [this](QMediaPlayer::Error, const QString& text) { onError.Emit(text.toStdString()); }, Qt::QueuedConnection);
  QObject::connect(&clip.sink, &QVideoSink::videoFrameChanged, &clip.connections, [this](const QVideoFrame& frame) {
    if (frame.isValid() && isPrepared_) onFrame.Emit(BitmapAccess::Wrap(frame.toImage()));
  });
}

// Seeks of our own wait for the clip to be loaded, when every pad is there.
void VideoPlayer::Prepare(const std::string& source, bool loop) {
  Stop();
  isPreparing_ = true;
  SetLoaded(true);
  Clip& clip = *(impl_->clip = std::make_unique<Clip>());
  Connect(clip);
  clip.player.setVideoSink(&clip.sink);
  if (impl_->output != nullptr) clip.player.setAudioOutput(impl_->output.get());
  clip.player.setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);

  const bool isAddress = source.find("://") != std::string::npos;
  const QUrl url = isAddress ? QUrl(ToQt(source)) : QUrl::fromLocalFile(ToQt(source));
  // Only a remote address is left to the backend's own reader.
  if (!url.isLocalFile()) return clip.player.setSource(url);

  auto file = std::make_unique<QFile>(url.toLocalFile());
  // A file that cannot be read sends no data either; the backend then reports it as usual.
  if (!file->open(QIODevice::ReadOnly)) return clip.player.setSource(url);
  clip.file = std::move(file);
  clip.player.setSourceDevice(clip.file.get(), url);
}

void VideoPlayer::Stop() {
  isPreparing_ = false;
  isPrepared_ = false;
  SetLoaded(false);
  if (impl_->clip == nullptr) return;
  // The pipeline is stopped, and its threads gone, before the player that it calls back is destroyed.
  impl_->clip->player.setSource({});
  impl_->clip.reset();
}

void VideoPlayer::SetVolume(float volume) {
  if (impl_->output == nullptr) {
    impl_->output = std::make_unique<QAudioOutput>();
    if (impl_->clip != nullptr) impl_->clip->player.setAudioOutput(impl_->output.get());
  }
  impl_->output->setVolume(volume);
}

void VideoPlayer::Play() {
  if (impl_->clip != nullptr) impl_->clip->player.play();
}
void VideoPlayer::Pause() {
  if (impl_->clip != nullptr) impl_->clip->player.pause();
}
void VideoPlayer::Seek(double seconds) {
  if (isPrepared_) impl_->clip->player.setPosition(static_cast<qint64>(seconds * kMillisecondsPerSecond));
}
void VideoPlayer::SetSpeed(float speed) {
  speed_ = speed;
  if (isPrepared_) impl_->clip->player.setPlaybackRate(speed);
}
bool VideoPlayer::isPlaying() const {
  return impl_->clip != nullptr && impl_->clip->player.playbackState() == QMediaPlayer::PlayingState;
}
double VideoPlayer::length() const {
  return isPrepared_ ? static_cast<double>(impl_->clip->player.duration()) / kMillisecondsPerSecond : 0;
}

}  // namespace qelmara::engine

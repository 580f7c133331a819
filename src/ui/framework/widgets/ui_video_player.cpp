/*
 * Plays a video whose frames carry colour in one half and alpha in the other, and shows them as
 * sprites. Play starts the preparation, HandlePrepared then seeks or resumes, and HandleFrame
 * unpacks each picture. The image can stay transparent until a frame arrives during playback.
 */
#include "ui/framework/widgets/ui_video_player.h"

#include "base/diagnostics/log.h"
#include "base/paths.h"
#include "base/rounding.h"
#include "base/text.h"
#include "core/audio/audio_engine.h"

namespace qelmara {
namespace {

// Colour comes from the left half or the first rows, alpha from the green channel of the other
// half.
engine::Bitmap Unpack(const engine::Bitmap& packed, bool sideBySide) {
  const int width = sideBySide ? packed.width() / 2 : packed.width();
  const int height = sideBySide ? packed.height() : packed.height() / 2;
  const int stride = packed.width();
  // In a 200x100 frame the alpha lies 100 pixels further on when side by side, and 50 rows of 200,
  // so 10000 pixels, when stacked.
  const int alphaOffset = sideBySide ? width : height * stride;
  engine::Bitmap picture(width, height);
  const engine::Pixel* source = packed.pixels().data();
  engine::Pixel* target = picture.mutablePixels().data();
  // The source steps by a whole packed row, while the target is filled without gaps.
  for (int y = 0; y < height; ++y, source += stride) {
    for (int x = 0; x < width; ++x) *target++ = {source[x].r, source[x].g, source[x].b, source[x + alphaOffset].g};
  }
  return picture;
}

}  // namespace

void UIVideoPlayer::Play() {
  const bool isUrl = GetString("sourceType") == "Url";
  std::string source = GetString(isUrl ? "url" : "clipAddress");
  if (source.empty()) return LogWarning("[UIVideoPlayer] 未指定 {}", isUrl ? "URL" : "VideoClip");
  // A source with a scheme is used as it stands. Otherwise a url setting is taken relative to
  // Assets/ABs, and a clip address already holds its whole asset path.
  if (!ContainsText(source, "://")) source = AssetPath(isUrl ? "Assets/ABs/" + source : source).string();

  if (player_ == nullptr) CreatePlayer();
  hasStarted_ = false;
  HideUntilFirstFrame();
  if (GetBool("enableAudio"))
    player_->SetVolume(Clamp01(AudioEngine::Instance().SfxVolume() * GetFloat("volumeScale")));
  player_->Prepare(source, GetBool("loop"));
}

void UIVideoPlayer::CreatePlayer() {
  player_ = std::make_unique<engine::VideoPlayer>();
  player_->onPrepared.Connect([this] { HandlePrepared(); }).Detach();
  player_->onFrame.Connect([this](const engine::Bitmap& packed) { HandleFrame(packed); }).Detach();
  player_->onEnded.Connect([this] { OnFinished.Emit(); }).Detach();
  const auto report = [this](const std::string& message) {
    LogError("[UIVideoPlayer] 视频播放错误: {}", message);
    OnError.Emit(message);
  };
  player_->onError.Connect(report).Detach();
}

void UIVideoPlayer::HandlePrepared() {
  player_->SetSpeed(playbackSpeed());
  // Taken out so that it serves one preparation. A pending seek also rules out the automatic
  // start, and the video stays paused at the sought time.
  const std::optional<double> seekTime = std::exchange(pendingSeekTime_, std::nullopt);
  if (seekTime) SeekAndPause(*seekTime);
  OnPrepared.Emit();
  if (!seekTime && GetBool("autoPlayOnPrepared")) Resume();
}

void UIVideoPlayer::HandleFrame(const engine::Bitmap& packed) {
  if (packed) SetSprite(Unpack(packed, isSideBySide()));
  // Frames that come while paused leave hasStarted_ alone, so OnStarted waits for the first frame
  // of real playback and is sent once per Play.
  if (!IsPlaying() || std::exchange(hasStarted_, true)) return;
  SetColor(color().WithAlpha(1));
  OnStarted.Emit();
}

void UIVideoPlayer::HideUntilFirstFrame() {
  if (GetBool("hideUntilFirstFrame")) SetColor(color().WithAlpha(0));
}

void UIVideoPlayer::Stop() {
  pendingSeekTime_.reset();
  if (player_) player_->Stop();
  HideUntilFirstFrame();
}

void UIVideoPlayer::Pause() {
  if (IsPlaying()) player_->Pause();
}

void UIVideoPlayer::Resume() {
  if (isPrepared() && !IsPlaying()) player_->Play();
}

void UIVideoPlayer::SeekAndPause(double seconds) {
  if (!isPrepared()) {
    // Stored before Play, so that HandlePrepared finds it however soon the preparation ends.
    pendingSeekTime_ = seconds;
    return Play();
  }
  player_->Pause();
  player_->Seek(seconds);
  // HandleFrame does not restore the alpha while paused, so it has to be done here.
  SetColor(color().WithAlpha(1));
}

void UIVideoPlayer::SetPlaybackSpeed(float speed) {
  // The setting is kept even without a player, and HandlePrepared applies it later. Negative
  // speeds become 0.
  Set("playbackSpeed", std::max(0.f, speed));
  if (player_) player_->SetSpeed(playbackSpeed());
}

void UIVideoPlayer::OnEnable() {
  if (GetBool("playOnEnable")) Play();
}

void UIVideoPlayer::OnDisable() {
  if (GetBool("stopOnDisable")) Stop();
}

}  // namespace qelmara

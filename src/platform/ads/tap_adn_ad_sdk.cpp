/*
 * Initialises an ad network, keeps one video loaded ahead and plays it on request, with the
 * answers arriving through callbacks. At most one load and one playback are outstanding, and each
 * has a number by which late answers to an earlier one are recognised and dropped. Settle ends a
 * playback, asks for the next load and then tells the game. Update runs with the frames and ends
 * whatever has passed its deadline, on a clock that stands still while the app is paused or out of
 * focus.
 */
#include "platform/ads/tap_adn_ad_sdk.h"

#include "base/diagnostics/log.h"
#include "base/routines/frame_clock.h"
#include "base/text.h"
#include "core/scene_values.h"
#include "platform/ads/ad_privacy_settings.h"
#include "platform/privacy_config_engine.h"

namespace qelmara {
namespace {

constexpr char kMediaName[] = "Qelmara";
// The load, show and late verification limits run on the suspendable clock; the reload pause runs
// on real time.
constexpr double kLoadSeconds = 60;
constexpr double kShowSeconds = 15;
constexpr double kLateVerificationSeconds = 2;
constexpr double kReloadPauseSeconds = 5;

void LogEnd(int playId, bool success, const char* reason) {
  LogInfo("[TapADN] 播放广告结束 play={} success={} reason={}", playId, success ? "True" : "False", reason);
}

// The network's failures only ever mean that there is no advertisement.
template <typename F>
bool Succeeds(F&& step) {
  // Catches only what derives from std::exception; anything else passes through.
  try {
    step();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// onFrame_ is the last member declared, so it is made after, and destroyed before, everything that
// Update touches.
TapAdnAdSDK::TapAdnAdSDK(IAdNetworkSdk& network)
    : network_(network), onFrame_(FrameClock::OnUpdate([this] { Update(); })) {}

bool TapAdnAdSDK::isUsable() const { return initialized_ && PrivacyConfigEngine::HasAgreedPrivacy(); }

void TapAdnAdSDK::InitSDK(Action onSuccess, Action onFailure) {
  if (!PrivacyConfigEngine::HasAgreedPrivacy()) return Invoke(onFailure);
  if (initialized_) return Invoke(onSuccess);
  if (initializing_) return;
  const SceneValues& values = SceneValues::Current();
  if (values.mediaId <= 0 || values.rewardSpaceId <= 0 || IsBlank(values.mediaKey)) return Invoke(onFailure);

  // An empty answer counts as a failure. The preference is passed again because the player may
  // have changed it while the network was starting, and an exception there turns success into
  // failure.
  const auto finish = [=, this](std::optional<bool> success) {
    initializing_ = false;
    initialized_ = success.value_or(false) && Succeeds([this] { PassPreference(); });
    Invoke(initialized_ ? onSuccess : onFailure);
    RequestLoad();
  };
  initializing_ = true;
  personalizedAdsEnabled_ = AdPrivacySettings::PersonalizedAdsEnabled();
  const auto start = [&] {
    PassPreference();
    network_.Initialize({values.mediaId, kMediaName, values.mediaKey}).Then(finish);
  };
  if (!Succeeds(start)) finish(false);
}

void TapAdnAdSDK::PassPreference() {
  network_.SetPersonalizedAds(personalizedAdsEnabled_);
  personalizationPending_ = false;
}

// Both the stored video and the outstanding load belong to the old preference, so both are given
// up, and the reload pause is lifted for their replacement. A playback in progress goes on; the
// new load then waits until Settle.
void TapAdnAdSDK::SetPersonalizedAdsEnabled(bool enabled) {
  personalizedAdsEnabled_ = enabled;
  personalizationPending_ = true;
  ++loadGeneration_;
  loadDeadline_.reset();
  cachedAd_.reset();
  nextLoadAt_ = 0;
  RequestLoad();
}

void TapAdnAdSDK::RequestLoad() {
  if (!isUsable() || loadDeadline_ || cachedAd_ || currentSession_ || FrameClock::realTime() < nextLoadAt_) return;
  // Numbered before the request goes out, so an answer can be matched to its load however soon it
  // comes.
  const auto onLoaded = [this, load = ++loadGeneration_](std::optional<std::shared_ptr<IRewardVideo>> video) {
    if (load != loadGeneration_) return;
    cachedAd_ = video.value_or(nullptr);
    EndLoad(cachedAd_ != nullptr);
  };
  const auto start = [&] {
    if (personalizationPending_) PassPreference();
    // Set before the request: an immediate answer clears the deadline, and setting it afterwards
    // would leave one standing with no load behind it, blocking further loads.
    loadDeadline_ = AdvanceTimeoutClock() + kLoadSeconds;
    network_.LoadRewardVideo({SceneValues::Current().rewardSpaceId, "游戏内奖励"}).Then(onLoaded);
  };
  if (!Succeeds(start)) EndLoad(false);
}

// Raising the generation voids a late answer. If load 4 times out, the generation becomes 5, the
// answer to 4 is ignored, and the next load is 6. Only a load without a video starts the pause.
void TapAdnAdSDK::EndLoad(bool broughtVideo) {
  loadDeadline_.reset();
  ++loadGeneration_;
  if (!broughtVideo) nextLoadAt_ = FrameClock::realTime() + kReloadPauseSeconds;
}

void TapAdnAdSDK::ShowRewardAd(Action onSuccess, AdFailure onFailure) {
  const int playId = ++playSequence_;
  if (!isUsable()) return Invoke(onFailure, AdUnavailableTip);
  if (currentSession_) return Invoke(onFailure, "广告正在播放，请勿重复点击");
  // Taking the video empties the cache, so an unready one is discarded and RequestLoad can fetch
  // another.
  const std::shared_ptr<IRewardVideo> video = std::move(cachedAd_);
  if (video == nullptr || !video->isReady()) {
    RequestLoad();
    return Invoke(onFailure, AdUnavailableTip);
  }

  // The session must exist before Show, or events reported during that call would be dropped as
  // not current.
  currentSession_ = {playId, video, std::move(onSuccess), std::move(onFailure), AdvanceTimeoutClock() + kShowSeconds};
  LogInfo("[TapADN] 开始播放广告 play={}", playId);
  bool started = false;
  if (!Succeeds([&] { started = video->Show(EventsOf(playId)); })) return Settle("show_exception", AdUnavailableTip);
  if (!started) Settle("show_returned_false", AdUnavailableTip);
}

IRewardVideo::Events TapAdnAdSDK::EventsOf(int playId) {
  const auto isCurrent = [this, playId] { return currentSession_ && currentSession_->playId == playId; };
  return {
      .onShown =
          [=, this] {
            if (isCurrent()) currentSession_->shown = true;
          },
      .onRewardVerified =
          [=, this](bool verified) {
            // A negative verification does not end the playback; a later positive one may still
            // come before the close deadline.
            if (!isCurrent() || !verified) return;
            currentSession_->verified = true;
            if (currentSession_->closeDeadline) Settle("reward_callback", std::nullopt);
          },
      .onClosed =
          [=, this] {
            // A second close is ignored, so it cannot extend the wait. A video closed at 40
            // without verification has until 42.
            if (!isCurrent() || currentSession_->closeDeadline) return;
            currentSession_->closeDeadline = AdvanceTimeoutClock() + kLateVerificationSeconds;
            if (currentSession_->verified) Settle("closed_callback", std::nullopt);
          },
  };
}

void TapAdnAdSDK::Settle(const char* reason, std::optional<std::string> failure) {
  if (!currentSession_) return;
  // The session is taken out before the game is told, so a callback may ask for another ad, and a
  // second Settle finds nothing to do.
  const RewardAdSession session = *std::exchange(currentSession_, std::nullopt);
  RequestLoad();
  // An exception from the game's own callback is caught too, and the playback is then logged as
  // unsuccessful.
  const bool wasTaken = Succeeds([&] { failure ? Invoke(session.onFailure, *failure) : Invoke(session.onSuccess); });
  LogEnd(session.playId, wasTaken && !failure, wasTaken ? reason : "business_callback_exception");
}

void TapAdnAdSDK::Update() {
  const double now = AdvanceTimeoutClock();
  // Just after a return to the game, deadlines rest for the grace period, so that waiting answers
  // can be delivered first.
  if (!timeoutClock_.CanCheckTimeouts()) return;
  if (loadDeadline_ && now >= *loadDeadline_) EndLoad(false);
  if (!currentSession_) return;
  // Once closed, only the wait for verification matters. Before that, the show deadline applies
  // just until the video is shown or verified, so a long video is not cut off.
  if (currentSession_->closeDeadline) {
    if (now >= *currentSession_->closeDeadline) Settle("reward_wait_timeout", "未获得广告奖励，请完整观看后再试");
  } else if (!currentSession_->shown && !currentSession_->verified && now >= currentSession_->showDeadline) {
    Settle("show_confirm_timeout", AdUnavailableTip);
  }
}

// Deadlines are set from the freshly advanced clock; a stale reading would charge them for time
// already gone. The clock runs only when the app is both unpaused and in focus.
double TapAdnAdSDK::AdvanceTimeoutClock() {
  timeoutClock_.SetSuspended(appPaused_ || !appFocused_, FrameClock::realTime(), FrameClock::frameCount());
  return timeoutClock_.Time();
}

// Advancing at the moment of change books the time so far under the old state.
void TapAdnAdSDK::SetAppPaused(bool paused) {
  appPaused_ = paused;
  AdvanceTimeoutClock();
}

void TapAdnAdSDK::SetAppFocused(bool focused) {
  appFocused_ = focused;
  AdvanceTimeoutClock();
}

}  // namespace qelmara

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad_engine.h"
#include "platform/ads/ad_timeout_clock.h"
#include "platform/sdk/ad_network_sdk.h"

namespace qelmara {

// Keeps one video loaded and shows it. A video counts as watched once it is both verified and closed, in either order.
// It must outlive the network's answers.
class TapAdnAdSDK : public IAdSDK {
 public:
  explicit TapAdnAdSDK(IAdNetworkSdk& network);

  void InitSDK(Action onSuccess, Action onFailure) override;
  void ShowRewardAd(Action onSuccess, AdFailure onFailure) override;
  void SetPersonalizedAdsEnabled(bool enabled) override;

  void SetAppPaused(bool paused);
  void SetAppFocused(bool focused);

 private:
  // One playback.
  struct RewardAdSession {
    int playId = 0;
    std::shared_ptr<IRewardVideo> video;
    Action onSuccess;
    AdFailure onFailure;
    double showDeadline = 0;
    // Set when the video is closed.
    std::optional<double> closeDeadline;
    bool shown = false;
    bool verified = false;
  };

  bool isUsable() const;
  void PassPreference();
  void RequestLoad();
  void EndLoad(bool broughtVideo);
  IRewardVideo::Events EventsOf(int playId);
  // No failure means success.
  void Settle(const char* reason, std::optional<std::string> failure);
  void Update();
  double AdvanceTimeoutClock();

  IAdNetworkSdk& network_;
  bool initialized_ = false;
  bool initializing_ = false;
  bool personalizedAdsEnabled_ = true;
  bool personalizationPending_ = false;

  std::shared_ptr<IRewardVideo> cachedAd_;
  // Set while a load is outstanding.
  std::optional<double> loadDeadline_;
  // Raising it voids the outstanding load.
  int loadGeneration_ = 0;
  double nextLoadAt_ = 0;

  std::optional<RewardAdSession> currentSession_;
  int playSequence_ = 0;

  AdTimeoutClock timeoutClock_;
  bool appPaused_ = false;
  bool appFocused_ = true;
  Subscription onFrame_;
};

}  // namespace qelmara

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/routines/pending.h"
#include "base/signal.h"

namespace qelmara {

// One loaded advertisement. Dropping it frees it.
class IRewardVideo {
 public:
  struct Events {
    Action onShown;
    std::function<void(bool verified)> onRewardVerified;
    Action onClosed;
  };

  virtual ~IRewardVideo() = default;

  virtual bool isReady() const = 0;
  // False when it did not start.
  virtual bool Show(Events events) = 0;
};

// The advertising network.
class IAdNetworkSdk {
 public:
  struct Config {
    std::int64_t mediaId = 0;
    std::string mediaName;
    std::string mediaKey;
    int initTimeoutMs = 40000;
    int configTimeoutMs = 35000;
  };

  struct Request {
    std::int64_t spaceId = 0;
    std::string rewardName;
    int rewardAmount = 1;
  };

  virtual ~IAdNetworkSdk() = default;

  virtual Pending<bool> Initialize(const Config& config) = 0;
  // Takes effect for later requests.
  virtual void SetPersonalizedAds(bool enabled) = 0;
  // May bring no video.
  virtual Pending<std::shared_ptr<IRewardVideo>> LoadRewardVideo(const Request& request) = 0;
};

}  // namespace qelmara

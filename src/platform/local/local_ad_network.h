#pragma once

#include "platform/local/local_link.h"
#include "platform/sdk/ad_network_sdk.h"

namespace qelmara {

// An advertising network whose one advertisement is a placard of the game's own.
class LocalAdNetwork : public IAdNetworkSdk {
 public:
  explicit LocalAdNetwork(LocalLink& link) : link_(link) {}

  Pending<bool> Initialize(const Config&) override;
  void SetPersonalizedAds(bool) override {}
  Pending<std::shared_ptr<IRewardVideo>> LoadRewardVideo(const Request&) override;

  // Puts the placard up and reports what happens to it. Without one no video starts.
  std::function<void(IRewardVideo::Events)> showPlacard;

 private:
  LocalLink& link_;
};

}  // namespace qelmara

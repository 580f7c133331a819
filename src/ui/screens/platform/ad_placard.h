#pragma once

#include <memory>

#include "base/signal.h"
#include "core/singleton.h"
#include "platform/sdk/ad_network_sdk.h"

namespace qelmara {

struct AdPlacardUIView;

// What the local advertising network shows in place of a video: a placard with a countdown. It can be closed at any
// time, and pays only when the countdown has run out.
class AdPlacard : public Singleton<AdPlacard> {
 public:
  static constexpr float kWatchSeconds = 5;

  AdPlacard();
  ~AdPlacard();

  void Show(IRewardVideo::Events events);

 private:
  void Tick();
  void Close();

  std::unique_ptr<AdPlacardUIView> view_;
  IRewardVideo::Events events_;
  double endsAt_ = 0;
  bool verified_ = false;
  Subscription onFrame_;
};

}  // namespace qelmara

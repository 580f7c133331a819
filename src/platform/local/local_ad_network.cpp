/*
 * Accepts every initialisation and answers each load with a video that is ready at once and plays
 * by calling showPlacard.
 */
#include "platform/local/local_ad_network.h"

namespace qelmara {
namespace {

class PlacardVideo : public IRewardVideo {
 public:
  // Only a reference is kept, so the network must outlive its videos; showPlacard is looked up
  // when the video is shown.
  explicit PlacardVideo(const LocalAdNetwork& network) : network_(network) {}

  bool isReady() const override { return true; }

  bool Show(Events events) override {
    Invoke(network_.showPlacard, std::move(events));
    // False tells the caller that nothing started.
    return static_cast<bool>(network_.showPlacard);
  }

 private:
  const LocalAdNetwork& network_;
};

}  // namespace

Pending<bool> LocalAdNetwork::Initialize(const Config&) {
  return link_.Ask<bool>([] { return true; });
}

Pending<std::shared_ptr<IRewardVideo>> LocalAdNetwork::LoadRewardVideo(const Request&) {
  return link_.Ask<std::shared_ptr<IRewardVideo>>([this] { return std::make_shared<PlacardVideo>(*this); });
}

}  // namespace qelmara

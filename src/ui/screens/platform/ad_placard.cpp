/*
 * Runs a countdown placard and reports its course through the caller's events. Show stores the
 * events and fixes the end time, a Tick on every frame updates the text and reports the reward,
 * and Close ends the showing. The view is built once and reused.
 */
#include "ui/screens/platform/ad_placard.h"

#include <fmt/format.h>

#include <cmath>

#include "base/routines/frame_clock.h"
#include "engine/layouts.h"
#include "ui/framework/ui_engine.h"
#include "views/ad_placard_view.h"

namespace qelmara {

AdPlacard::AdPlacard() = default;
AdPlacard::~AdPlacard() = default;

void AdPlacard::Show(IRewardVideo::Events events) {
  if (view_ == nullptr) {
    engine::Node* node = engine::InstantiateLayout("Assets/ABs/UI/platform/AdPlacard.qml",
                                                   UIEngine::Instance().GetGroupTrans(LayerType::Top));
    if (node == nullptr) return;
    view_ = std::make_unique<AdPlacardUIView>(*node);
    view_->btnp关闭广告.OnClick([this] { Close(); });
  }
  events_ = std::move(events);
  endsAt_ = FrameClock::realTime() + kWatchSeconds;
  verified_ = false;
  view_->root.SetAsLastSibling();
  view_->root.SetActive(true);
  Tick();
  onFrame_ = FrameClock::OnUpdate([this] { Tick(); });
  Invoke(events_.onShown);
}

void AdPlacard::Tick() {
  const double left = endsAt_ - FrameClock::realTime();
  // Tick keeps running after the countdown ends, so verified_ holds the reward to one report per
  // showing.
  if (left <= 0 && !verified_) {
    verified_ = true;
    Invoke(events_.onRewardVerified, true);
  }
  // Rounded up: with 4.2 seconds left it reads 5, and it never reads 0 before the reward.
  view_->textp广告倒计时.SetText(verified_ ? "已看完，关闭即可领取奖励"
                                           : fmt::format("{} 秒后可获得奖励", static_cast<int>(std::ceil(left))));
  view_->btnp关闭广告.SetText(verified_ ? "关闭并领取" : "跳过");
  view_->btnp关闭广告.Set("tone", verified_ ? "green" : "paper");
}

void AdPlacard::Close() {
  onFrame_.Reset();
  view_->root.SetActive(false);
  // The events are emptied before the call, so an onClosed that shows the placard again keeps its
  // new events.
  const Action onClosed = std::exchange(events_, {}).onClosed;
  Invoke(onClosed);
}

}  // namespace qelmara

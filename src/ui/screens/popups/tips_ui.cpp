#include "ui/screens/popups/tips_ui.h"

#include <algorithm>
#include <span>

#include "base/frame_clock.h"
#include "base/rounding.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/popups/dialog_ui.h"
#include "ui/screens/popups/notify_ui.h"
#include "views/tips_ui_view.h"

namespace qelmara {
namespace {

constexpr float kSpace = 10;
constexpr float kTargetY = 600;
constexpr float kReachEpsilon = 1;
constexpr float kMoveTime = 1.5f;
constexpr float kWaitTime = 0.3f;
constexpr float kFadeTime = 0.2f;
constexpr float kMaxAliveTime = 2.5f;
constexpr float kMaxTextWidth = 900;
// From the spot in the map's lower half to below the header, over the top of a question in the middle of the screen,
// rising at the same speed as the others.
constexpr float kOverDialogLift = 1150;
constexpr float kOverDialogRise = 150;

constexpr int kSpeedUpThreshold = 3;
constexpr float kMaxSpeedMultiplier = 5;
constexpr float kSpeedUpStep = 0.35f;
constexpr float kDismissSpeedUpStepScale = 1.5f;

float SpeedMultiplier(int surplusTips, float stepScale) {
  return Clamp(1 + static_cast<float>(surplusTips) * kSpeedUpStep * stepScale, 1.f, kMaxSpeedMultiplier);
}

}  // namespace

REGISTER_SCREEN(TipsUI);

void TipsUI::OnInit() { tipsPool_.emplace(uiView().goTipsBox.seed()); }

void TipsUI::OnShow() {
  if (uiParam() != nullptr && !uiParam()->content.empty()) {
    Enqueue(std::exchange(uiParam()->content, {}), uiParam()->waitsForDialogs);
  }
}

void TipsUI::OnUpdate() {
  const bool dialogOpen = IsDialogOpen();
  if (dialogOpen) WithdrawWaiting();
  const float seconds = FrameClock::unscaledDeltaTime();
  const int queued = static_cast<int>(contentQueue_.size());
  const int surplus = static_cast<int>(tipList_.size()) + queued - kSpeedUpThreshold;
  const float moveSpeed = SpeedMultiplier(surplus, 1);
  const float dismissSpeed = SpeedMultiplier(std::max(surplus, queued), kDismissSpeedUpStepScale);
  // A tip that appears this frame starts to rise and age on the next.
  const std::size_t walked = tipList_.size();
  SpawnNext(dialogOpen);

  // The tip above each, in its own stack: over a dialog or in the map.
  const Tip* above[2] = {nullptr, nullptr};
  for (Tip& tip : std::span(tipList_).first(walked)) {
    const Tip*& over = above[tip.lift > 0 ? 1 : 0];
    tip.aliveTime += seconds;
    bool isAlive = tip.aliveTime < kMaxAliveTime;
    if (isAlive && HasArrived(tip)) {
      isAlive = Linger(tip, seconds, dismissSpeed);
    } else if (isAlive && (over == nullptr || over->posY - tip.posY > Clearance(*over))) {
      Rise(tip, seconds * moveSpeed);
    }
    if (isAlive) {
      tip.box->root.SetAnchoredPosition({0, tip.lift + tip.posY});
      over = &tip;
    } else {
      tipsPool_->Release(std::exchange(tip.box, nullptr));
    }
  }
  std::erase_if(tipList_, [](const Tip& tip) { return tip.box == nullptr; });
}

// Anything over the main screen but the curtain and the other overlays: its text stands where the tips rise.
bool TipsUI::IsDialogOpen() {
  static constexpr UIDefines kOverlays[] = {UIDefines::MainUI,  UIDefines::TurnCloudUI, UIDefines::TipsUI,
                                            UIDefines::ToastUI, UIDefines::MoneyFlyUI,  UIDefines::ForceGuideUI};
  return UIManager::Instance().HasShownRootUiExcept(kOverlays);
}

void TipsUI::WithdrawWaiting() {
  std::deque<Queued> withdrawn;
  for (Tip& tip : tipList_) {
    if (!tip.queued.waitsForDialogs) continue;
    withdrawn.push_back(std::move(tip.queued));
    tipsPool_->Release(std::exchange(tip.box, nullptr));
  }
  std::erase_if(tipList_, [](const Tip& tip) { return tip.box == nullptr; });
  contentQueue_.insert(contentQueue_.begin(), std::make_move_iterator(withdrawn.begin()),
                       std::make_move_iterator(withdrawn.end()));
}

void TipsUI::SpawnNext(bool dialogOpen) {
  // Answers to a tap go first; reports wait behind an open dialog without holding them up.
  auto next = std::ranges::find_if(contentQueue_, [](const Queued& queued) { return !queued.waitsForDialogs; });
  if (next == contentQueue_.end() && !dialogOpen) next = contentQueue_.begin();
  if (next == contentQueue_.end()) return;
  const float lift = UIManager::Instance().IsUIShow<NotifyUI>() ? kOverDialogLift : 0;
  const auto last =
      std::ranges::find_if(tipList_.rbegin(), tipList_.rend(), [&](const Tip& tip) { return tip.lift == lift; });
  if (last != tipList_.rend() && last->posY < Clearance(*last)) return;
  const auto box = tipsPool_->Get();
  box->text内容.SetText(next->content);
  box->text内容.SetWidth(std::min(box->text内容.preferredSize().x + 1, kMaxTextWidth));
  // Hanging from its top edge, a tip of several lines needs room only under itself.
  box->root.SetPivot({0.5f, 1});
  box->root.SetAlpha(1);
  box->root.SetAnchoredPosition({0, 0});
  tipList_.push_back({.box = box, .queued = std::move(*next), .lift = lift});
  contentQueue_.erase(next);
}

bool TipsUI::HasArrived(const Tip& tip) {
  return tip.moveTime >= MoveTimeOf(tip) || tip.posY >= TargetOf(tip) - kReachEpsilon;
}

float TipsUI::MoveTimeOf(const Tip& tip) { return kMoveTime * TargetOf(tip) / kTargetY; }

float TipsUI::TargetOf(const Tip& tip) { return tip.lift > 0 ? kOverDialogRise : kTargetY; }

float TipsUI::Clearance(const Tip& tip) { return tip.box->root.size().y + kSpace; }

void TipsUI::Rise(Tip& tip, float seconds) {
  tip.moveTime = std::min(MoveTimeOf(tip), tip.moveTime + seconds);
  tip.posY = Lerp(0, TargetOf(tip), tip.moveTime / MoveTimeOf(tip));
}

bool TipsUI::Linger(Tip& tip, float seconds, float speed) {
  tip.posY = TargetOf(tip);
  // A tip with a shorter way rests the longer, so that each is read as long.
  if (tip.waitTime < (kWaitTime + kMoveTime - MoveTimeOf(tip)) / speed) {
    tip.waitTime += seconds;
    return true;
  }
  const float fadeTime = kFadeTime / speed;
  if (tip.fadeTime >= fadeTime) return false;
  tip.fadeTime += seconds;
  tip.box->root.SetAlpha(1 - Clamp01(tip.fadeTime / fadeTime));
  return true;
}

void TipsUI::OnClose() {
  for (Tip& tip : std::exchange(tipList_, {})) tipsPool_->Release(std::move(tip.box));
  contentQueue_.clear();
}

}  // namespace qelmara

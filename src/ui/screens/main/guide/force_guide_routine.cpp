/*
 * Coroutine steps that light one target, a UI rectangle or a map cell, and suspend the calling
 * script until the step ends. UI targets are first polled until their getter yields something,
 * while cells go straight to Run, where both paths meet. Run opens ForceGuideUI and then checks
 * once a frame for its close or for the caller's condition. The remaining waits hold a script back
 * until the clouds, popups and other root screens are out of the way. Failures are logged and end
 * the step normally, so the script goes on to its next one.
 */
#include "ui/screens/main/guide/force_guide_routine.h"

#include <array>

#include "base/diagnostics/log.h"
#include "ui/framework/ui_configs.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/main/turn_cloud_ui.h"

namespace qelmara {
namespace {

bool HasOtherRootUi(std::span<const UIDefines> allowed) {
  const UIManager& screens = UIManager::Instance();
  // A screen still loading counts too, or a guide could start just before it appears.
  return screens.HasShownRootUiExcept(allowed) || screens.HasLoadingRootUiExcept(allowed);
}

}  // namespace

Routine ForceGuideRoutine::ShowIntercept(GuideTargetGetter getTarget, std::string text, Action onTargetClick) {
  // With an empty onTargetClick the tap only closes the overlay, and the guide box then takes that
  // tap as well.
  co_await ShowInternal(std::move(getTarget), std::move(text), nullptr, true, std::move(onTargetClick));
}

Routine ForceGuideRoutine::ShowIntercept(Cell cell, std::string text, Action onTargetClick) {
  ForceGuideUIParam param{.targetType = ForceGuideUIParam::GuideTargetType::Grid,
                          .gridPos = cell,
                          .text = std::move(text),
                          .interceptClick = true,
                          .onTargetClick = std::move(onTargetClick)};
  co_await Run(param, nullptr);
}

Routine ForceGuideRoutine::ShowUntil(GuideTargetGetter getTarget, std::string text, Condition condition) {
  co_await ShowInternal(std::move(getTarget), std::move(text), std::move(condition), false, nullptr);
}

Routine ForceGuideRoutine::ShowUntil(Cell cell, std::string text, Condition condition) {
  ForceGuideUIParam param{
      .targetType = ForceGuideUIParam::GuideTargetType::Grid, .gridPos = cell, .text = std::move(text)};
  co_await Run(param, std::move(condition));
}

Routine ForceGuideRoutine::ShowInternal(GuideTargetGetter getTarget, std::string text, Condition condition,
                                        bool interceptClick, Action onTargetClick) {
  if (!getTarget) {
    LogError("[ForceGuideRoutine] Show 失败：getTarget 为空");
    co_return;
  }
  // Passed as a copy, because the getter is called again below and then moved into the parameter.
  co_await WaitTarget(getTarget, kTargetFrameLimit);
  // WaitTarget reports no result, so a timeout shows only by asking the getter once more.
  if (!getTarget()) {
    LogError("[ForceGuideRoutine] Show 失败：getTarget 返回 null");
    co_return;
  }
  ForceGuideUIParam param{.targetType = ForceGuideUIParam::GuideTargetType::UI,
                          .uiTarget = std::move(getTarget),
                          .text = std::move(text),
                          .interceptClick = interceptClick,
                          .onTargetClick = std::move(onTargetClick)};
  co_await Run(param, std::move(condition));
}

Routine ForceGuideRoutine::Run(const ForceGuideUIParam& step, Condition condition) {
  // Plain numbers rather than a shared flag: the callback outlives the routine when a guide is stopped.
  static int lastStepId = 0;
  static int closedStepId = 0;
  // Ids start at 1, so the initial closedStepId of 0 matches no step. If step 1's callback fires
  // while step 2 waits, it stores 1, and step 2, comparing with 2, keeps waiting.
  const int stepId = ++lastStepId;
  const auto isClosed = [stepId] { return closedStepId == stepId; };
  ForceGuideUIParam param = step;
  param.onClosed = [stepId] { closedStepId = stepId; };
  UIManager& screens = UIManager::Instance();
  if (screens.Show<ForceGuideUI>(param) == nullptr) {
    LogError("[ForceGuideRoutine] Show 失败：ForceGuideUI Show 返回 null");
    co_return;
  }
  while (!isClosed() && !screens.IsUIShow<ForceGuideUI>()) co_await NextFrame();
  // The condition is first tried once the overlay is shown; without one, only a close ends the
  // step.
  while (!isClosed()) {
    if (condition && condition()) {
      screens.Close<ForceGuideUI>();
      co_return;
    }
    co_await NextFrame();
  }
}

Routine ForceGuideRoutine::WaitTarget(GuideTargetGetter getTarget, int frameLimit) {
  if (!getTarget) {
    LogError("[ForceGuideRoutine] WaitTarget 失败：getTarget 为空");
    co_return;
  }
  // The getter is tried before each wait, so a target that is ready costs no frame.
  for (int attempt = 0; attempt < frameLimit; ++attempt) {
    if (getTarget()) co_return;
    co_await NextFrame();
  }
  LogError("[ForceGuideRoutine] WaitTarget 超时：getTarget 仍为 null");
}

Routine ForceGuideRoutine::WaitMainUiIdle() {
  static constexpr std::array kAllowed{UIDefines::MainUI,   UIDefines::TurnCloudUI, UIDefines::TipsUI,
                                       UIDefines::NotifyUI, UIDefines::ToastUI,     UIDefines::MoneyFlyUI};
  while (true) {
    // Fetched anew on each pass, since the screen may come or go between frames; null counts as no
    // clouds.
    const TurnCloudUI* clouds = UIManager::Instance().GetUI<TurnCloudUI>();
    if (clouds != nullptr && clouds->IsCloudCovering()) {
      co_await NextFrame();
      continue;
    }
    if (HasOtherRootUi(kAllowed)) {
      co_await NextFrame();
      continue;
    }
    co_return;
  }
}

Routine ForceGuideRoutine::WaitPostCloudPopupsSettled() {
  // A guide started while the year turns would find the popups not begun yet: they start as the clouds open.
  while (true) {
    const TurnCloudUI* clouds = UIManager::Instance().GetUI<TurnCloudUI>();
    if (clouds == nullptr || !clouds->IsCloudCovering()) break;
    co_await NextFrame();
  }
  while (true) {
    const MainUI* main = UIManager::Instance().GetUI<MainUI>();
    if (main == nullptr || !main->IsPostCloudPopupSequenceRunning()) break;
    co_await NextFrame();
  }
  // Other root screens, or clouds that have returned, can still be in the way after the popup
  // sequence.
  co_await WaitMainUiIdle();
}

Routine ForceGuideRoutine::WaitShow(UIDefines screen) {
  while (!UIManager::Instance().IsUIShow(screen)) co_await NextFrame();
}

// Returns at once if the screen is not shown yet, so await WaitShow first for one about to open.
Routine ForceGuideRoutine::WaitClose(UIDefines screen) {
  while (UIManager::Instance().IsUIShow(screen)) co_await NextFrame();
}

}  // namespace qelmara

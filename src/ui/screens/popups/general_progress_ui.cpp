/*
 * Fills a bar by adding up frame times until the caller's time is reached, then runs the action
 * once and closes. OnShow resets all the state, as the same screen may be shown again by that very
 * action.
 */
#include "ui/screens/popups/general_progress_ui.h"

#include "base/diagnostics/log.h"
#include "base/routines/frame_clock.h"
#include "ui/framework/anim/text_animation_extensions.h"
#include "views/general_progress_ui_view.h"

namespace qelmara {
namespace {

constexpr float kJumpHeight = 40;
constexpr float kJumpSeconds = 0.6f;
constexpr float kJumpInterval = 0.08f;

}  // namespace

REGISTER_SCREEN(GeneralProgressUI);

void GeneralProgressUI::OnShow() {
  if (uiParam() == nullptr) {
    LogError("[GeneralProgressUI] uiParam == null");
    return Close();
  }
  isCompete_ = false;
  duration_ = 0;
  auto& view = uiView();
  view.slider进度条.SetRange(0, uiParam()->time);
  view.slider进度条.SetValue(0);
  // The old jump is stopped while its own title is still in place, before the new text is set.
  StopTitleJump();
  view.textp标题.SetText(uiParam()->title);
  sequence_ = TextAnimationExtensions::TextJump(view.textp标题, kJumpHeight, kJumpSeconds, kJumpInterval);
  if (!view.textp标题.plainText().empty()) sequence_.SetLoops(engine::Tween::kEndless);
}

void GeneralProgressUI::OnUpdate() {
  duration_ += FrameClock::deltaTime();
  uiView().slider进度条.SetValue(duration_);
  // The flag is set before the action runs, and OnShow clears it: if it is still set afterwards,
  // no new bar has begun and this one closes. A time of 0 completes on the first update.
  if (duration_ < uiParam()->time || std::exchange(isCompete_, true)) return;
  // The bar blocks every touch, so it must go even when its action fails.
  RunGuarded("[GeneralProgressUI]", [this] { Invoke(uiParam()->onComplete); });
  // The action may have started the next bar.
  if (isCompete_) Close();
}

void GeneralProgressUI::StopTitleJump() {
  // Rewound first, since killing a tween halfway would leave the title displaced.
  sequence_.Rewind();
  sequence_.Kill();
}

}  // namespace qelmara

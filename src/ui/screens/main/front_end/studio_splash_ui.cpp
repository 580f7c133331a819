/*
 * Shrinks the screen's root from double size into place, holds it, fades it out and then opens the
 * main menu, 2.5 seconds in all (0.5 + 1 + 1).
 */
#include "ui/screens/main/front_end/studio_splash_ui.h"

#include "engine/tween/node_tweens.h"
#include "ui/framework/ui_manager.h"
#include "views/studio_splash_ui_view.h"

namespace qelmara {
namespace {

constexpr float kStartScale = 2;
constexpr float kStampSeconds = 0.5f;
constexpr float kHoldSeconds = 1;
constexpr float kFadeSeconds = 1;

}  // namespace

REGISTER_SCREEN(StudioSplashUI);

void StudioSplashUI::OnShow() {
  using engine::Ease, engine::Track;
  engine::Node& root = gameObject();
  // A sequence still running would go on moving the same node.
  sequence_.Kill();
  // Size and opacity are set anew, because a finished run leaves them at 1 and 0.
  root.SetScale(kStartScale);
  root.SetAlpha(1);
  sequence_ = engine::Tween::Sequence()
                  .Append(Animate(root, Track::Scale, 1.f, kStampSeconds).SetEase(Ease::OutBack))
                  .AppendInterval(kHoldSeconds)
                  .Append(Animate(root, Track::Alpha, 0.f, kFadeSeconds).SetEase(Ease::InOutSine))
                  .OnComplete([this] {
                    Close();
                    UIManager::Instance().Show<MainMenuUI>();
                  });
}

}  // namespace qelmara

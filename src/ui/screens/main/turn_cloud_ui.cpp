/*
 * Closes a curtain of clouds over the change of year and opens it again. PlayTurnAnimation freezes
 * the screen and starts the closing; OnUpdate waits for the turn's start event and the minimum
 * time, then starts the opening, whose completion hides the clouds. Listeners are told of both the
 * start and the end of the opening.
 */
#include "ui/screens/main/turn_cloud_ui.h"

#include <fmt/format.h>

#include "base/routines/frame_clock.h"
#include "core/event_manager.h"
#include "core/turn/game_turn_event.h"
#include "core/turn/game_turn_manager.h"
#include "engine/host.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/popups/tips_ui.h"
#include "views/turn_cloud_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(TurnCloudUI);

void TurnCloudUI::OnInit() {
  expandDone_ = uiView().dtAnim展开.OnComplete.Connect([this] { OnExpandAnimComplete(); });
  shrinkDone_ = uiView().dtAnim收缩.OnComplete.Connect([this] { uiView().img云底.SetActive(true); });
  Listen<GameTurnEvent>([this](const GameTurnEvent& e) {
    // Only noted here, since the event may come before the minimum time is over.
    if (e.eventType == GameTurnEvent::EventType::GameTurnStart) receivedTurnEvent_ = true;
  });
}

// A curtain left closed by a year that failed half way must not hang over the next game.
void TurnCloudUI::OnShow() {
  Reset();
  HideScreenMask();
  uiView().go云.SetActive(false);
  isPlayingTurnAnimation_ = false;
  receivedTurnEvent_ = false;
}

bool TurnCloudUI::IsCloudCovering() const { return IsAssetInit() && uiView().go云.activeSelf(); }

void TurnCloudUI::Reset() {
  isOpeningOverTheTurn_ = false;
  auto& view = uiView();
  // The animations are stopped before the clouds are put back, or a running one could move them
  // again.
  view.dtAnim收缩.Kill();
  view.dtAnim展开.Kill();
  view.img云底.SetActive(false);
  for (engine::Node* cloud : {&view.rtfleft1, &view.rtfleft2, &view.rtfleft3, &view.rtfleft4, &view.rtfright1,
                              &view.rtfright2, &view.rtfright3, &view.rtfright4}) {
    cloud->SetLocalPosition({0, 0});
  }
}

void TurnCloudUI::PlayTurnAnimation() {
  if (isPlayingTurnAnimation_ || !IsAssetInit()) return;
  CaptureScreenMask();
  Reset();
  uiView().go云.SetActive(true);
  uiView().dtAnim收缩.Play();
  shrinkStartTime_ = FrameClock::time();
  isPlayingTurnAnimation_ = true;
  // An event heard before this closing must not open it.
  receivedTurnEvent_ = false;
}

void TurnCloudUI::PlayStartAnimation() {
  if (!IsAssetInit()) return;
  Reset();
  uiView().go云.SetActive(true);
  uiView().dtAnim展开.Play();
  UIManager::Instance().Show<TipsUI>()->EnqueueOverCurtain(fmt::format("第{}年", CurrentTurn()));
}

void TurnCloudUI::OnUpdate() {
  if (!isPlayingTurnAnimation_) return;
  // An event after 0.4 seconds still waits until 1.5 have passed; one after 3 seconds opens at the
  // next update.
  if (FrameClock::time() - shrinkStartTime_ >= MIN_SHRINK_DURATION && receivedTurnEvent_) PlayExpandAnim();
}

void TurnCloudUI::CaptureScreenMask() {
  uiView().rimg截屏.SetSprite(engine::Host::Current().Capture());
  uiView().rimg截屏.SetActive(true);
}

void TurnCloudUI::HideScreenMask() {
  uiView().rimg截屏.SetActive(false);
  uiView().rimg截屏.SetSprite(engine::Sprite());
}

void TurnCloudUI::PlayExpandAnim() {
  HideScreenMask();
  uiView().img云底.SetActive(false);
  uiView().dtAnim展开.Play();
  // The two flags change over together before anything is published, so IsOverTheTurn stays true
  // for listeners.
  isPlayingTurnAnimation_ = false;
  isOpeningOverTheTurn_ = true;
  UIManager::Instance().Show<TipsUI>()->EnqueueOverCurtain(fmt::format("第{}年", CurrentTurn()));
  Publish(GameTurnEvent{GameTurnEvent::EventType::CloudStartExpend});
}

// Also ends the start animation, which published no CloudStartExpend.
void TurnCloudUI::OnExpandAnimComplete() {
  uiView().go云.SetActive(false);
  isOpeningOverTheTurn_ = false;
  Publish(GameTurnEvent{GameTurnEvent::EventType::CloudEndExpend});
}

}  // namespace qelmara

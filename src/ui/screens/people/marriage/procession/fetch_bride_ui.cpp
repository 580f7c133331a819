/*
 * Plays the bridal procession by feeding frame time to the marriage manager's run and drawing the
 * clip, background and progress from it. Showing the screen opens the run and a notice; confirming
 * that notice begins the session. OnUpdate then advances the clock, stops it for road events and
 * has the run judged at the end. The clock waits until a duration is known, from the clip or from
 * the fallback. Pausing by hand and an open road event are separate states, and the clip resumes
 * only when neither holds.
 */
#include "ui/screens/people/marriage/procession/fetch_bride_ui.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "base/diagnostics/log.h"
#include "base/rounding.h"
#include "base/routines/frame_clock.h"
#include "core/notify/notify_manager.h"
#include "gameplay/marriage/marry_event.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/screens/people/marriage/procession/fetch_bride_event_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/fetch_bride_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(FetchBrideUI);

namespace {

constexpr float kBgScrollSpeedPerSecond = 100;
// The bearers' step: how high the party bobs, and how many steps a second.
constexpr float kStepHeight = 8;
constexpr float kStepsPerSecond = 2.5F;

// Looked up on each call; the run belongs to the manager, so closing this screen does not destroy
// it.
FetchBrideRun& Run() { return MarryManager::Instance().fetchBrideRun(); }

}  // namespace

void FetchBrideUI::OnInit() {
  FetchBrideUIView& view = uiView();
  view.btnp吉时.OnClick([this] { OnRulesClick(); });
  view.btnp暂停.OnClick([this] { SetManualPause(true); });
  view.btnp继续.OnClick([this] { SetManualPause(false); });
  view.slider迎亲进度.SetRange(0, 1);
  view.slider迎亲进度.SetInteractable(false);
  view.go拦截.SetActive(false);
  // The resting place is read once, before any bobbing, so that each step is measured from it and
  // the party does not drift.
  partyRest_ = view.img迎亲队伍.anchoredPosition();
  // The clip draws the party itself; the picture walks only while no clip plays.
  view.video迎亲.OnStarted.Connect([this] { uiView().img迎亲队伍.SetActive(false); }).Detach();
  Listen<MarryEvent>([this](const MarryEvent& event) {
    if (event.eventType != MarryEvent::EventType::FetchBrideOptionSelected) return;
    // Events for another couple's procession are ignored.
    if (event.newPersonId1 != Run().newPersonId1() || event.newPersonId2 != Run().newPersonId2()) return;
    OnRoadEventClosed();
  });
}

void FetchBrideUI::OnShow() {
  const FetchBrideUIParam* param = uiParam();
  if (param == nullptr || param->newPersonId1 == 0 || param->newPersonId2 == 0) return Close();
  // Without guests the rule has given the deposit back and said why.
  if (!Run().Open(param->newPersonId1, param->newPersonId2)) return Close();
  RefreshGuests();

  // A session that is still active means the screen was shown again without being closed, so it is
  // restored and not started over.
  if (isSessionActive_) return RestoreAfterGuestSheet();
  FetchBrideUIView& view = uiView();
  view.textp剩余吉时.SetText(FetchBrideRun::BaseAuspiciousTime);
  view.slider迎亲进度.SetValueWithoutNotify(0);
  view.textp迎亲进度.SetText("0%");
  // Set before the notice is answered, so a second OnShow in the meantime does not raise the
  // notice again. The clock still waits, because the duration is not known yet.
  isSessionActive_ = true;
  NotifyManager::Instance().SimpleNotify("迎亲",
                                         "三书已定，喜结良缘。吉时马上就到，快安排迎亲队伍出发吧！#"
                                         "n（队伍出发后，迎亲进度会逐渐增加。务必关注左上角的【吉时】"
                                         "计数，若吉时耗尽归零仍未完成迎亲，则判定为失败。）",
                                         [this] { BeginFetchBrideSession(); });
}

void FetchBrideUI::OnResume() {
  if (isSessionActive_) RestoreAfterGuestSheet();
}

// The run stays paused until the player goes on.
void FetchBrideUI::RestoreAfterGuestSheet() {
  // A negative time means there is nothing to restore. The value is cleared after use, so OnShow
  // and OnResume may both call this and only the first has an effect.
  if (savedVideoTime_ < 0) return;
  uiView().video迎亲.SeekAndPause(savedVideoTime_);
  savedVideoTime_ = -1;
  RefreshProgress();
  RefreshPauseButtons();
}

// Drops the clip's subscriptions before stopping it, so the stop cannot set off their handlers,
// and puts the session state back to its defaults. Without that the next OnShow would take the
// restore path.
void FetchBrideUI::OnClose() {
  videoPrepared_.Reset();
  videoFinished_.Reset();
  videoError_.Reset();
  uiView().video迎亲.Stop();
  isManualPaused_ = false;
  isSessionActive_ = false;
  isDurationKnown_ = false;
  wasFinished_ = false;
  savedVideoTime_ = -1;
  videoTimeoutRemain_ = 0;
  uiView().rtfbg.SetAnchoredPosition({0, uiView().rtfbg.anchoredPosition().y});
  uiView().go拦截.SetActive(false);
}

void FetchBrideUI::BeginFetchBrideSession() {
  // The notice's callback may come after the screen has closed.
  if (!IsShow()) return;
  isManualPaused_ = false;
  wasFinished_ = false;
  savedVideoTime_ = -1;
  FetchBrideUIView& view = uiView();
  view.go拦截.SetActive(false);
  view.img迎亲队伍.SetActive(true);
  Run().Begin();
  RefreshGuests();
  RefreshCounter();
  RefreshProgress();
  RefreshPauseButtons();

  isDurationKnown_ = false;
  // A length known at once starts the clock without waiting. Otherwise the timeout is armed, and
  // the clock stands still until the clip is prepared, fails or runs out of time.
  if (const double length = view.video迎亲.GetClipLength(); length > 0) {
    Run().SetDuration(static_cast<float>(length));
    isDurationKnown_ = true;
  } else {
    videoTimeoutRemain_ = FetchBrideRun::VideoFallbackTimeout;
  }
  // Connected before Play, so that no early signal from the clip is missed.
  HookVideo();
  view.video迎亲.Stop();
  view.video迎亲.Play();
}

void FetchBrideUI::HookVideo() {
  // videoFinished_ is connected last and stands for all three subscriptions, so a repeated call
  // adds no second set of handlers.
  if (videoFinished_) return;
  UIVideoPlayer& video = uiView().video迎亲;
  videoPrepared_ = video.OnPrepared.Connect([this] {
    // A length that arrives late is taken only if no duration is set yet; a fallback already in
    // use is not replaced in the middle of the run.
    if (const double length = uiView().video迎亲.GetClipLength(); length > 0 && !isDurationKnown_) {
      Run().SetDuration(static_cast<float>(length));
      isDurationKnown_ = true;
      videoTimeoutRemain_ = 0;
    }
    if (!isDurationKnown_) ApplyDurationFallback("迎亲动画 Prepared 但时长无效");
  });
  videoError_ = video.OnError.Connect(
      [this](const std::string& message) { ApplyDurationFallback("迎亲动画播放失败: " + message); });
  videoFinished_ = video.OnFinished.Connect([this] {
    // The run's own clock may reach the end first, in which case OnUpdate has already dealt with
    // it.
    if (Run().isFinished()) return;
    if (!isDurationKnown_) ApplyDurationFallback("迎亲动画结束但时长未知");
    Run().Advance(Run().duration());
    if (Run().isEventOpen()) return;
    OnRunFinished();
  });
}

// Several failures can lead here, but only the first without a known duration has an effect. The
// clip's length is passed on even if it is not usable, and the duration logged is the one the run
// settled on.
void FetchBrideUI::ApplyDurationFallback(const std::string& reason) {
  videoTimeoutRemain_ = 0;
  if (isDurationKnown_) return;
  Run().SetDuration(static_cast<float>(uiView().video迎亲.GetClipLength()));
  isDurationKnown_ = true;
  LogWarning("[FetchBrideUI] {}，使用兜底时长 {:.1f}s 继续迎亲", reason, Run().duration());
}

void FetchBrideUI::OnUpdate() {
  FetchBrideRun& run = Run();
  // The run is restarted from outside this screen; it shows here as a run that is no longer
  // finished while wasFinished_ is still set.
  if (wasFinished_ && !run.isFinished()) OnRestarted();
  if (run.isFinished()) return;
  if (isSessionActive_ && videoTimeoutRemain_ > 0) {
    // Counts unscaled time, so a changed game speed does not alter the wait, while the run below
    // advances by scaled time. The countdown also goes on during a manual pause.
    videoTimeoutRemain_ -= FrameClock::unscaledDeltaTime();
    if (videoTimeoutRemain_ <= 0) ApplyDurationFallback("迎亲动画超时未准备完成");
  }
  if (!isSessionActive_ || run.isEventOpen() || isManualPaused_ || !isDurationKnown_) return;
  const std::optional<FetchBrideRun::RoadEvent> due = run.Advance(FrameClock::deltaTime());
  RefreshProgress();
  // Returns before the finish check, so an event due in this frame is played out first;
  // OnRoadEventClosed then looks at the finish itself.
  if (due) return OpenRoadEvent(due->fetchBrideId, due->participantRoleId);
  if (run.isFinished()) OnRunFinished();
}

void FetchBrideUI::OpenRoadEvent(int fetchBrideId, RoleId participantRoleId) {
  uiView().go拦截.SetActive(true);
  uiView().video迎亲.Pause();
  RefreshPauseButtons();
  UIManager::Instance().Show<FetchBrideEventUI>({.newPersonId1 = Run().newPersonId1(),
                                                 .newPersonId2 = Run().newPersonId2(),
                                                 .participantRoleId = participantRoleId,
                                                 .fetchBrideId = fetchBrideId});
}

// The run's event is closed first because the pause buttons and the resume both read isEventOpen.
// The counter and guests are redrawn since the chosen option may have changed them.
void FetchBrideUI::OnRoadEventClosed() {
  if (!Run().isEventOpen()) return;
  Run().CloseRoadEvent();
  uiView().go拦截.SetActive(false);
  RefreshPauseButtons();
  RefreshCounter();
  RefreshGuests();
  // The clip was already paused when the event opened, so this goes straight to judging.
  if (Run().isFinished()) return Judge();
  ResumeVideoIfRunning();
}

void FetchBrideUI::OnRunFinished() {
  wasFinished_ = true;
  uiView().video迎亲.Pause();
  RefreshProgress();
  Judge();
}

void FetchBrideUI::Judge() {
  // Set here as well, because a run that ends in a road event does not pass through OnRunFinished.
  // Without it OnUpdate would not notice a restart.
  wasFinished_ = true;
  Run().JudgeIfDue([this] { Close(); });
}

// Another auspicious hour was bought: the guests stay, the road starts over.
void FetchBrideUI::OnRestarted() {
  wasFinished_ = false;
  uiView().go拦截.SetActive(false);
  RefreshCounter();
  RefreshPauseButtons();
  // If the duration is still unknown the wait is armed again, or the clock might never start.
  if (!isDurationKnown_) videoTimeoutRemain_ = FetchBrideRun::VideoFallbackTimeout;
  uiView().video迎亲.SeekAndPause(0);
  RefreshProgress();
  ResumeVideoIfRunning();
}

void FetchBrideUI::ResumeVideoIfRunning() {
  // The one gate for resuming: each caller clears its own reason for stopping, and any other
  // reason still holds the clip.
  if (!isManualPaused_ && !Run().isEventOpen() && !Run().isFinished()) uiView().video迎亲.Resume();
}

void FetchBrideUI::SetManualPause(bool paused) {
  isManualPaused_ = paused;
  if (paused) {
    uiView().video迎亲.Pause();
  } else {
    ResumeVideoIfRunning();
  }
  RefreshPauseButtons();
}

void FetchBrideUI::OnRulesClick() {
  SetManualPause(true);
  NotifyManager::Instance().SimpleNotify(
      "玩法介绍",
      "队伍出发后，迎亲进度会逐渐增加。务必关注左上角的【吉时】倒计时，若吉时耗尽归零仍未完成迎亲，则判定为失败。",
      [this] {
        // Closing the rules does not lift the pause while a road event is open or after the run
        // has ended. Otherwise it resumes, even if the player had paused beforehand.
        if (!Run().isEventOpen() && !Run().isFinished()) SetManualPause(false);
      });
}

void FetchBrideUI::OnGuestClick(RoleId guestId) {
  if (Run().isEventOpen()) return;
  SetManualPause(true);
  // Taken from the run's clock after pausing, so the clip is later put back in step with the run.
  // A value of 0 or more is also what tells RestoreAfterGuestSheet to act.
  savedVideoTime_ = Run().clock();
  UIManager::Instance().Show<RoleUI>({.roleId = guestId, .restrictInteraction = true});
}

void FetchBrideUI::RefreshGuests() {
  uiView().goFetchBrideGuest.Fill(Run().guests(), [this](auto& cell, RoleId guestId) {
    cell.btnp宾客.OnClick([this, guestId] { OnGuestClick(guestId); });
    const RoleBasic* guest = RoleManager::Instance().GetRole(guestId);
    if (guest == nullptr) return;
    cell.avatarRoleMask.Fill(guest->MainInfo());
    cell.textp名字.SetText(guest->fullName());
    cell.textp好感.SetText(guest->favorToPlayerFamily());
  });
}

void FetchBrideUI::RefreshCounter() { uiView().textp剩余吉时.SetText(Run().auspiciousRemain()); }

// Everything is worked out from the run's progress and clock, so it can be redrawn at any moment,
// also after a restart. At progress 0.42 the text is 42%. At clock 0.2 the background stands at x
// 20 and the sine is 1, which adds the full 8 to the party's y; at 0.4 the sine is back at 0, one
// step done.
void FetchBrideUI::RefreshProgress() {
  FetchBrideUIView& view = uiView();
  const float progress = Run().progress();
  view.slider迎亲进度.SetValueWithoutNotify(progress);
  view.textp迎亲进度.SetText(fmt::format("{}%", RoundToInt(100.0 * progress)));
  const float clock = Run().clock();
  view.rtfbg.SetAnchoredPosition({clock * kBgScrollSpeedPerSecond, view.rtfbg.anchoredPosition().y});
  const float step = std::abs(std::sin(clock * kStepsPerSecond * std::numbers::pi_v<float>));
  view.img迎亲队伍.SetAnchoredPosition({partyRest_.x, partyRest_.y + kStepHeight * step});
}

void FetchBrideUI::RefreshPauseButtons() {
  // An open road event shows as paused without touching isManualPaused_, so a pause made by hand
  // is still there when the event closes.
  const bool paused = isManualPaused_ || Run().isEventOpen();
  uiView().btnp暂停.SetActive(!paused);
  uiView().btnp继续.SetActive(paused);
}

}  // namespace qelmara

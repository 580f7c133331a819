/*
 * Runs the stick drawing as a small state machine: not divined, divining while a clip plays, then
 * divined with a result to confirm or redraw. divination_ holds the state, and RefreshState
 * derives the visible parts from it. A draw starts in StartDivination and ends in
 * SettleDivination, which is reached by the clip finishing, failing or running past its timeout.
 * The confirmed id goes back through the param's onComplete before the screen closes.
 */
#include "ui/screens/people/marriage/proposal/propose_marriage_divination_ui.h"

#include <cmath>
#include <numbers>

#include "base/diagnostics/log.h"
#include "base/routines/frame_clock.h"
#include "config/tables/tb_propose_marriage.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/items/item_events.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/marriage/proposal/betrothal_offer.h"
#include "views/propose_marriage_divination_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(ProposeMarriageDivinationUI);

using State = ProposeDivination::State;

namespace {

// Swing of the tube picture to either side, and full swings per second.
constexpr float kShakeDegrees = 9;
constexpr float kShakesPerSecond = 3;

}  // namespace

void ProposeMarriageDivinationUI::OnInit() {
  ProposeMarriageDivinationUIView& view = uiView();
  view.btnp开始占卜.OnClick([this] { OnStartDivinationClick(); });
  view.btnp重卜.OnClick([this] { OnReDivinationClick(); });
  view.btnp确定.OnClick([this] { OnConfirmClick(); });
  // The clip shakes the tube itself; the picture shakes only until its first frame.
  view.video占卜动画.OnStarted.Connect([this] { uiView().img摇签.SetActive(false); }).Detach();
  // A change of money can alter whether a redraw is affordable, which the colour of the cost
  // shows. The cost is refreshed only in Divined, the state that displays it.
  Listen<MoneyEvent>([this](const MoneyEvent&) {
    if (divination_.state() == State::Divined) RefreshReDivinationCost();
  });
}

void ProposeMarriageDivinationUI::OnShow() {
  const ProposeMarriageDivinationUIParam* param = uiParam();
  // A result passed in opens the screen on that stick, where it can be confirmed or redrawn; 0
  // starts with no stick. Handlers and clip from an earlier showing are cleared before the new
  // state is drawn.
  divination_ = ProposeDivination(param != nullptr ? param->divinationResultId : 0);
  UnhookVideoFinished();
  StopDivinationVideo();
  RefreshState();
}

void ProposeMarriageDivinationUI::OnClose() {
  UnhookVideoFinished();
  StopDivinationVideo();
}

void ProposeMarriageDivinationUI::OnUpdate() {
  if (divination_.state() != State::Divining) return;
  shakeSeconds_ += FrameClock::deltaTime();
  // The angle follows a sine: 1/12 of a second in, the phase is a quarter turn and the picture
  // stands at 9 degrees; at 1/4 of a second it is at -9.
  uiView().img摇签.SetRotation(kShakeDegrees *
                               std::sin(shakeSeconds_ * kShakesPerSecond * 2 * std::numbers::pi_v<float>));
  // Zero or less means no timeout is armed. An armed one counts down on unscaled time, and the
  // frame that takes it to zero or below settles the draw, so a clip that never reports its end
  // cannot hold the screen in Divining.
  if (videoTimeoutRemain_ <= 0) return;
  videoTimeoutRemain_ -= FrameClock::unscaledDeltaTime();
  if (videoTimeoutRemain_ > 0) return;
  LogWarning("[ProposeMarriageDivinationUI] 占卜动画超时未结束，直接结算");
  SettleDivination();
}

void ProposeMarriageDivinationUI::OnStartDivinationClick() {
  if (divination_.Start()) StartDivination();
}

void ProposeMarriageDivinationUI::OnConfirmClick() {
  const int resultId = divination_.Confirm();
  // No positive id means there is nothing to confirm, and the screen stays open.
  if (resultId <= 0) return;
  const ProposeMarriageDivinationUIParam* param = uiParam();
  // The callback is copied out of the param and run before Close, so the opener has the result
  // while this screen is still up.
  const auto onComplete = param != nullptr ? param->onComplete : nullptr;
  if (onComplete) onComplete(resultId);
  Close();
}

void ProposeMarriageDivinationUI::OnReDivinationClick() {
  if (divination_.state() != State::Divined) return;
  const cfg::ItemPrice price = GlobalDefines::重卜消耗;
  // The question comes first; the clip starts again only if TryRedraw succeeds when the player
  // agrees.
  NotifyManager::Instance().Notify("提示", "是否消耗" + price.GetText() + "重新占卜？", price, [this] {
    if (divination_.TryRedraw()) StartDivination();
  });
}

// The state has moved to Divining already.
void ProposeMarriageDivinationUI::StartDivination() {
  RefreshState();
  UIVideoPlayer& video = uiView().video占卜动画;
  // The order matters: RefreshState has already activated the player, and the timeout and handlers
  // are in place before Play. A failure reported from within Play therefore settles normally, and
  // its clearing of the timeout is not overwritten afterwards.
  videoTimeoutRemain_ = ProposeDivination::TimeoutFor(static_cast<float>(video.GetClipLength()), video.playbackSpeed());
  HookVideoFinished();
  video.Play();
}

void ProposeMarriageDivinationUI::SettleDivination() {
  // Finish, error and timeout can all lead here for one draw; whichever comes first settles it and
  // later ones return.
  if (divination_.state() != State::Divining) return;
  // Unhooked before stopping, because the state is still Divining until Settle and an event raised
  // by the stop would otherwise pass the guard above and settle twice.
  UnhookVideoFinished();
  StopDivinationVideo();
  divination_.Settle();
  RefreshState();
}

void ProposeMarriageDivinationUI::RefreshState() {
  ProposeMarriageDivinationUIView& view = uiView();
  const State state = divination_.state();
  // Stays on while divining too; the tube and the start button, set further down, are what
  // separate the two states.
  view.go未占卜.SetActive(state != State::Divined);
  view.video占卜动画.SetActive(state == State::Divining);
  view.img摇签.SetActive(state == State::Divining);
  shakeSeconds_ = 0;
  view.go占卜完成.SetActive(state == State::Divined);
  if (state == State::Divined) {
    RefreshResult();
    RefreshReDivinationCost();
    return;
  }
  view.go占卜竹筒.SetActive(state == State::NotDivined);
  view.btnp开始占卜.SetActive(state == State::NotDivined);
}

void ProposeMarriageDivinationUI::RefreshResult() {
  const cfg::ProposeMarriage* row = Table<cfg::TbProposeMarriage>().Get(divination_.resultId());
  // An id without a table row leaves the result widgets as they are.
  if (row == nullptr) return;
  ProposeMarriageDivinationUIView& view = uiView();
  view.img占卜结果.SetSprite(view.atlasBinder().GetSprite(row->ResName));
  view.textp占卜结果.SetText(row->Name);
  view.textp评语.SetText(row->Desc);
  view.textp成功点加成.SetText(BetrothalOffer::FormatBonusValue(row->AddSuccessPoints));
}

void ProposeMarriageDivinationUI::RefreshReDivinationCost() {
  const cfg::ItemPrice price = GlobalDefines::重卜消耗;
  // The colour only informs; the redraw button is not disabled here.
  const char* colour = ItemManager::Instance().CheckItemEnough(price) ? "#7FC97D" : "#B64E48";
  uiView().textp重卜消耗.SetText(fmt::format("<color={}>{}", colour, price.GetText()));
}

void ProposeMarriageDivinationUI::HookVideoFinished() {
  // A live subscription means both handlers are connected, so a second call does not connect them
  // twice.
  if (videoFinished_) return;
  UIVideoPlayer& video = uiView().video占卜动画;
  videoFinished_ = video.OnFinished.Connect([this] { SettleDivination(); });
  videoError_ = video.OnError.Connect([this](const std::string& message) {
    LogWarning("[ProposeMarriageDivinationUI] 占卜动画播放失败，直接结算: {}", message);
    SettleDivination();
  });
}

void ProposeMarriageDivinationUI::UnhookVideoFinished() {
  videoFinished_.Reset();
  videoError_.Reset();
}

void ProposeMarriageDivinationUI::StopDivinationVideo() {
  // The view is touched only once its assets are loaded, while the timeout is cleared in either
  // case.
  if (IsAssetInit()) uiView().video占卜动画.Stop();
  videoTimeoutRemain_ = 0;
}

}  // namespace qelmara

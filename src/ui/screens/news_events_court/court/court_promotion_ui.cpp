/*
 * Draws one official's standing and task, and plays a short bubble of flattery after a successful
 * donation. RefreshContent is the one place that fills the view: OnShow, a CourtEvent for this
 * official and a donation all lead to it, and it reads role and court data afresh on each call.
 * The bubble runs apart from that redraw, as a tween held in _flatterSequence, which has to be
 * killed before the bubble is reset or played again.
 */
#include "ui/screens/news_events_court/court/court_promotion_ui.h"

#include <fmt/format.h>
#include <algorithm>
#include "config/tables/tb_court_donate.h"
#include "config/tables/tb_court_task.h"
#include "engine/tween/node_tweens.h"
#include "gameplay/court/court_event.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/court/court_protocol.h"
#include "gameplay/court/court_ui_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/court/court.h"
#include "ui/screens/people/role_ui.h"
#include "views/court_promotion_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(CourtPromotionUI);

namespace {

OfficialType TypeOf(const msg::OfficialInfo& info) { return static_cast<OfficialType>(info.type()); }

// An id with no row in the donation table gives an empty price text.
std::string DonatePriceText(int donateId) {
  const cfg::CourtDonate* donate = CourtManager::GetDonateConfig(donateId);
  return donate != nullptr ? donate->Price.GetText() : "";
}

}  // namespace

RoleId CourtPromotionUI::roleId() const { return uiParam() != nullptr ? uiParam()->roleId : 0; }

void CourtPromotionUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp角色.OnClick([this] {
    UIManager::Instance().Show<RoleUI>({.roleId = roleId(), .familyRelationTab = RoleUIFamilyRelationTab::Son});
  });
  view.btnp少量铜币.OnClick([this] { OnDonateClick(CourtManager::DonateIdSmallCopper); });
  view.btnp大量铜币.OnClick([this] { OnDonateClick(CourtManager::DonateIdLargeCopper); });
  view.btnp元宝.OnClick([this] { OnDonateClick(CourtManager::DonateIdYuanbao); });
  view.rtf马屁.SetAlpha(0);
  view.rtf马屁.SetActive(false);
  Listen<CourtEvent>([this](const CourtEvent& e) {
    // Events about other officials are ignored, since nothing shown here depends on them.
    if (e.roleId == roleId()) RefreshContent();
  });
}

void CourtPromotionUI::OnShow() {
  // The old tween must be stopped before the bubble is reset, or it would go on writing its own
  // alpha over the zero set here.
  KillFlatterTween();
  uiView().rtf马屁.SetAlpha(0);
  uiView().rtf马屁.SetActive(false);
  RefreshContent();
}

void CourtPromotionUI::RefreshContent() {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId());
  const CourtManager& court = CourtManager::Instance();
  const msg::OfficialInfo* info = court.GetOfficialInfo(roleId());
  // Both records are checked before anything is drawn, because the lines below dereference them
  // freely.
  if (role == nullptr || info == nullptr) return Close();

  auto& view = uiView();
  view.avatarRoleMask.Fill(role->id());
  view.textp姓名.SetText(role->fullName());
  view.textp官职.SetText(CourtUIHelper::FormatPromotionOfficialTitleText(info->rank(), TypeOf(*info)));
  view.textp政绩.SetText(fmt::format("{0} / {1}", info->merit(), CourtManager::GetNeedMerit(info->rank())));
  const cfg::CourtTask* task = CourtManager::GetTaskConfig(info->task_id());
  view.textp公务名称.SetText(task != nullptr ? task->Name : "");
  view.textp公务内容.SetText(task != nullptr ? task->Desc : "");

  const bool completed = court.IsTaskCompleted(role->id());
  view.go公务已完成.SetActive(completed);
  view.go公务未完成.SetActive(!completed);
  // The progress fields are filled only while the task is open; once it is done they keep whatever
  // they last held.
  if (!completed) {
    const int need = CourtManager::GetNeedProgress(info->rank());
    // A need below 1 shows a full bar and avoids dividing by zero. Otherwise 30 of 120 gives 0.25,
    // and 150 of 120 is held at 1. The cast keeps the division from being done in integers.
    view.slider进度.SetValueWithoutNotify(need < 1 ? 1
                                                   : std::min(1.0f, static_cast<float>(info->task_progress()) / need));
    view.textp进度.SetText(fmt::format("{0}/{1}", info->task_progress(), need));
    view.textp每年自动进度.SetText(CourtUIHelper::FormatAutoProgressText(CourtManager::GetAutoProgress(info->rank())));
  }

  const bool canDonate = court.CanDonate(role->id());
  view.btnp少量铜币.SetInteractable(canDonate);
  view.btnp大量铜币.SetInteractable(canDonate);
  view.btnp元宝.SetInteractable(canDonate);
  view.textp少量铜币价格.SetText(DonatePriceText(CourtManager::DonateIdSmallCopper));
  view.textp大量铜币价格.SetText(DonatePriceText(CourtManager::DonateIdLargeCopper));
  view.textp元宝价格.SetText(DonatePriceText(CourtManager::DonateIdYuanbao));
}

void CourtPromotionUI::OnDonateClick(int donateId) {
  std::string flatter;
  // A failed donation leaves the screen as it is. On success the protocol has put the line for the
  // bubble into flatter.
  if (!CourtProtocol::DonateTask(roleId(), donateId, flatter)) return;
  RefreshContent();
  PlayFlatter(flatter);
}

// Fades the bubble in, holds it and fades it out, 0.25 + 1.2 + 0.35 = 1.8 in all, then deactivates
// it. An empty text returns first and so leaves a bubble already playing undisturbed.
void CourtPromotionUI::PlayFlatter(const std::string& text) {
  if (text.empty()) return;
  KillFlatterTween();
  auto& view = uiView();
  view.textp马屁.SetText(text);
  view.rtf马屁.SetAlpha(0);
  view.rtf马屁.SetActive(true);
  engine::Node& bubble = view.rtf马屁;
  _flatterSequence = engine::Tween::Sequence()
                         .Append(engine::Animate(bubble, engine::Track::Alpha, 1.0f, FlatterFadeIn))
                         .AppendInterval(FlatterHold)
                         .Append(engine::Animate(bubble, engine::Track::Alpha, 0.0f, FlatterFadeOut))
                         .SetTarget(bubble)
                         .OnComplete([&bubble] { bubble.SetActive(false); });
}

// Can be called at any time, with or without a running tween. The sequence stays in the optional
// after it has finished, hence the isActive() test. The view is touched only once IsAssetInit()
// holds, because OnClose comes through here too.
void CourtPromotionUI::KillFlatterTween() {
  if (_flatterSequence && _flatterSequence->isActive()) _flatterSequence->Kill();
  _flatterSequence.reset();
  if (IsAssetInit()) engine::Tween::KillTweensOf(uiView().rtf马屁);
}

}  // namespace qelmara

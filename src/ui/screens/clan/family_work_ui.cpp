/*
 * Runs the screen where the player sends a family member to work: pick a worker, a job and an
 * amount of action points, see the expected gain, then start. The chosen worker and job are also
 * written to RoleManager, from which OnShow restores them, while the amount starts at all
 * available points. RefreshAll clamps the amount and redraws everything from these three values;
 * the slider and step buttons redraw only what depends on the amount. Flags mark the screen's own
 * writes to the slider and dropdown, so their handlers do not take them for input.
 */
#include "ui/screens/clan/family_work_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/rounding.h"
#include "config/tables/tb_family_work_job.h"
#include "core/color_utility.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "core/timers/timer_engine.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_event.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "views/family_work_ui_view.h"

namespace qelmara {
namespace {

constexpr char NoJobTip[] = "请先选择杂工";

// The work may start an event whose dialog opens at once over the tip of what it earned, and the tip gave way to it
// unread: the tip waits until the work screen is on top again, polling, up to a bound.
constexpr float kTipPollSeconds = 0.25f;
// 600 polls of 0.25 seconds make 150 seconds, after which the tip is shown whatever is on top.
constexpr int kTipPollsAtMost = 600;

// Tells whether some other screen covers the work screen. The listed overlays do not count even
// when they rank higher. If the work screen is not shown, its priority is taken as 0, so any other
// screen ranking above 0 counts as covering.
bool ScreenOverTheWork() {
  static constexpr UIDefines kOverlays[] = {UIDefines::MainUI,      UIDefines::TurnCloudUI, UIDefines::TipsUI,
                                            UIDefines::ToastUI,     UIDefines::MoneyFlyUI,  UIDefines::ForceGuideUI,
                                            UIDefines::FamilyWorkUI};
  const UICtrl* work = UIManager::Instance().GetUI(UIDefines::FamilyWorkUI);
  const int workPriority = work != nullptr && work->IsShow() ? work->showPriority() : 0;
  return std::ranges::any_of(UIManager::Instance().ShownRoots(), [&](const UICtrl* shown) {
    return shown->showPriority() > workPriority &&
           std::ranges::find(kOverlays, shown->uiDefine()) == std::end(kOverlays);
  });
}

// The work screen must have been on top for a whole poll: the event's dialog opens some frames after the work, and a
// closing dialog fades out over a few.
void ShowTipOnceTheWorkIsOnTop(std::string tip, int polls = 0, bool wasOnTop = false) {
  // The first call has no earlier poll to go by, so even with nothing in the way the tip comes one
  // poll later, after 0.25 seconds. A screen that opens in between sets the wait back to the
  // start.
  const bool onTop = !ScreenOverTheWork();
  if ((onTop && wasOnTop) || polls >= kTipPollsAtMost) return ShowTips(std::move(tip));
  // The callback owns the text and moves it on to the next round, which is why the lambda is
  // mutable.
  TimerEngine::Delay(
      kTipPollSeconds,
      [tip = std::move(tip), polls, onTop]() mutable { ShowTipOnceTheWorkIsOnTop(std::move(tip), polls + 1, onTop); },
      /*useRealTime=*/true);
}

using cfg::AttrType;

// 数 has a violet of its own beside the colours of the other arts.
constexpr std::array kArtColors = {"#91BF90", "#556E9E", "#CC7E5E", "#8C6B42", "#406162", "#7A5C9E"};

// Job 0 stands for no job. OnShow also relies on null for a remembered id that the table no longer
// has.
const cfg::FamilyWorkJob* FindJob(int jobId) {
  return jobId != 0 ? Table<cfg::TbFamilyWorkJob>().GetOrDefault(jobId) : nullptr;
}

int Ap() { return RoleManager::Instance().ap(); }

}  // namespace

REGISTER_SCREEN(FamilyWorkUI);

// Work is for living adults of the player's own family. The picker asks for the same conditions,
// but a worker can stop meeting them later, so OnShow and RefreshRole test again.
bool FamilyWorkUI::IsValidWorkRole(RoleId roleId) {
  if (roleId == 0) return false;
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  return role != nullptr && !role->isDead() && role->isAdult() &&
         role->familyId() == FamilyManager::Instance().myFamilyId();
}

FamilyWorkUI::AttrPreview FamilyWorkUI::PreviewAttrAfterExp(int attr, int exp, int gain, int threshold) {
  AttrPreview preview{attr, exp + std::max(gain, 0)};
  // Several levels can be gained at once: attribute 5 with 80 experience, a gain of 250 and a
  // threshold of 100 makes 330, which becomes attribute 8 with 30 left. A threshold of 0 or less
  // skips the loop, which would otherwise not end. A negative gain counts as none.
  while (threshold > 0 && preview.exp >= threshold) {
    preview.exp -= threshold;
    ++preview.attr;
  }
  return preview;
}

void FamilyWorkUI::OnInit() {
  auto& view = uiView();
  view.btnp关闭.OnClick([this] { Close(); });
  view.btnp角色.OnClick([this] { OnPickRoleClick(); });
  view.btnp减少行动力.OnClick([this] { OnStepClick(-1); });
  view.btnp增加行动力.OnClick([this] { OnStepClick(1); });
  view.btnp开始打工.OnClick([this] { OnStartWorkClick(); });
  view.btnp重置行动力.OnClick([this] { OnResetApClick(); });
  // Action points are whole, so the slider must not rest between two of them.
  view.slider进度.SetWholeNumbers(true);
  view.slider进度.OnValueChanged([this](float value) { OnSliderChanged(value); });
  view.dropdown打工产业选择.OnValueChanged([this](int index) { OnDropdownChanged(index); });
  // A work event may raise the worker's arts under its dialog; the card shows them as they are.
  Listen<RoleEvent>([this](const RoleEvent& event) {
    if (event.eventType == RoleEvent::EventType::AttrChange && event.roleId == selectedRoleId_) RefreshAll();
  });
}

void FamilyWorkUI::OnShow() {
  RoleManager& roles = RoleManager::Instance();
  const RoleId rememberedRole = roles.familyWorkSelectedRoleId();
  // A remembered 0 is a proper state, nobody chosen. Anything else that no longer qualifies is
  // dropped both here and in RoleManager, so it does not come back at the next opening.
  selectedRoleId_ = rememberedRole == 0 || IsValidWorkRole(rememberedRole) ? rememberedRole : 0;
  if (selectedRoleId_ != rememberedRole) roles.SetFamilyWorkSelectedRoleId(0);
  const int rememberedJob = roles.familyWorkSelectedJobId();
  selectedJobId_ = rememberedJob == 0 || FindJob(rememberedJob) != nullptr ? rememberedJob : 0;
  if (selectedJobId_ != rememberedJob) roles.SetFamilyWorkSelectedJobId(0);
  costAp_ = std::max(Ap(), 0);
  // Comes before RefreshAll because it may drop a job missing from the list, and the highlight,
  // preview and buttons all read the job.
  RefreshDropdown();
  RefreshAll();
}

// Keeps the member and the remembered value equal, as SelectJob does for the job. Neither redraws
// anything, so the caller refreshes once its changes are complete.
void FamilyWorkUI::SelectRole(RoleId roleId) {
  selectedRoleId_ = roleId;
  RoleManager::Instance().SetFamilyWorkSelectedRoleId(roleId);
}

void FamilyWorkUI::SelectJob(int jobId) {
  selectedJobId_ = jobId;
  RoleManager::Instance().SetFamilyWorkSelectedJobId(jobId);
}

// Without a job this is None, which matches no highlight, blanks the preview and blocks the start.
AttrType FamilyWorkUI::SelectedArt() const {
  const cfg::FamilyWorkJob* job = FindJob(selectedJobId_);
  return job != nullptr ? job->AttrType : AttrType::None;
}

void FamilyWorkUI::RefreshAll() {
  // The amount must fit the current points before it is drawn. RefreshRole comes next because it
  // may clear the worker, whom the remaining steps read.
  ClampCostAp();
  RefreshRole();
  RefreshAttrHighlight();
  RefreshApAndPreview();
  RefreshWorkButtons();
}

void FamilyWorkUI::ClampCostAp() {
  const int ap = Ap();
  // With 7 points, an amount of 0 becomes 1 and 9 becomes 7. No points are handled apart, because
  // std::clamp must not be given an upper bound below its lower one.
  costAp_ = ap < 1 ? 0 : std::clamp(costAp_, 1, ap);
}

void FamilyWorkUI::RefreshDropdown() {
  std::vector<std::string> options = {"无"};
  // Runs parallel to the options, with 0 for the leading entry that means no job. Option 3 is
  // therefore the third job of the table, and both lists must grow together.
  dropdownJobIds_ = {0};
  for (const cfg::FamilyWorkJob& job : Table<cfg::TbFamilyWorkJob>().DataList()) {
    options.push_back(fmt::format("{} · 【{}】", job.Name, cfg::ToString(job.AttrType)));
    dropdownJobIds_.push_back(job.Id);
  }
  const auto found = std::ranges::find(dropdownJobIds_, selectedJobId_);
  if (found == dropdownJobIds_.end()) SelectJob(0);
  const int index = found != dropdownJobIds_.end() ? static_cast<int>(found - dropdownJobIds_.begin()) : 0;
  // Filling the list is not a choice by the player; the flag keeps OnDropdownChanged from storing
  // a job while this runs.
  refreshingDropdown_ = true;
  uiView().dropdown打工产业选择.SetOptions(options);
  uiView().dropdown打工产业选择.SetValueWithoutNotify(index);
  refreshingDropdown_ = false;
}

void FamilyWorkUI::OnDropdownChanged(int index) {
  if (refreshingDropdown_) return;
  // An index outside the list counts as no job.
  SelectJob(index >= 0 && index < std::ssize(dropdownJobIds_) ? dropdownJobIds_[index] : 0);
  RefreshAll();
}

void FamilyWorkUI::RefreshRole() {
  // The worker may have died or left the family since being chosen, so the choice is dropped
  // before the role is looked up for display.
  if (!IsValidWorkRole(selectedRoleId_) && selectedRoleId_ != 0) SelectRole(0);
  auto& view = uiView();
  const RoleBasic* role = selectedRoleId_ != 0 ? RoleManager::Instance().GetRole(selectedRoleId_) : nullptr;
  view.go角色加号.SetActive(role == nullptr);
  view.go角色信息.SetActive(role != nullptr);
  view.avatarRoleMask.SetActive(role != nullptr);
  if (role != nullptr) view.avatarRoleMask.Fill(role->MainInfo());
  view.textp名字.SetText(role != nullptr ? role->fullName() : "");
}

void FamilyWorkUI::RefreshAttrHighlight() {
  auto& view = uiView();
  const AttrType active = SelectedArt();
  const RoleBasic* role = selectedRoleId_ != 0 ? RoleManager::Instance().GetRole(selectedRoleId_) : nullptr;
  const bool living = role != nullptr && !role->isDead();
  // Markers, values and kArtColors are matched to SixArts::All by position, so all of them must
  // keep its order.
  const std::array markers = {&view.go礼选中, &view.go乐选中, &view.go射选中,
                              &view.go御选中, &view.go书选中, &view.go数选中};
  const std::array values = {&view.textp礼, &view.textp乐, &view.textp射, &view.textp御, &view.textp书, &view.textp数};
  for (std::size_t i = 0; i < SixArts::All.size(); ++i) {
    const bool isActive = SixArts::All[i] == active;
    markers[i]->SetActive(isActive);
    values[i]->SetColor(ColorUtility::GetColorByHtml(isActive ? kArtColors[i] : InactiveAttrColor));
    // Without a living worker the numbers are blanked, so those of the last worker do not linger.
    values[i]->SetText(living ? std::to_string(role->GetAttr(SixArts::All[i])) : "");
  }
}

void FamilyWorkUI::RefreshApAndPreview() {
  auto& view = uiView();
  const int ap = Ap();
  refreshingSlider_ = true;
  // Work costs at least one point, so the range starts at 1 and falls to 0 to 0 when none are
  // left.
  view.slider进度.SetRange(ap >= 1 ? 1 : 0, std::max(ap, 0));
  view.slider进度.SetValueWithoutNotify(static_cast<float>(costAp_));
  refreshingSlider_ = false;
  view.textp消耗行动力.SetText(fmt::format("消耗 <color={}>AP  {} / {}", ApCostColor, costAp_, ap));

  const RoleBasic* role = selectedRoleId_ != 0 ? RoleManager::Instance().GetRole(selectedRoleId_) : nullptr;
  const AttrType art = SelectedArt();
  // The preview needs a living worker, a job and points to spend. When several are missing, the
  // hint names one: first the points, then the worker, then the job.
  const bool foreseen = role != nullptr && !role->isDead() && art != AttrType::None && costAp_ > 0 && ap > 0;
  // An empty box after the year's work reads as a fault: say what the preview waits for.
  view.textp预览提示.SetText(foreseen                            ? ""
                             : ap <= 0                           ? "本年行动力已用尽"
                             : role == nullptr || role->isDead() ? FamilyProtocol::NoWorkerTip
                                                                 : NoJobTip);
  if (!foreseen) {
    view.textp目前经验.SetText("");
    view.textp目标经验.SetText("");
    view.textp铜币收益.SetText("");
    return;
  }
  const std::string name = cfg::ToString(art);
  const auto line = [&](int value, int exp) {
    return fmt::format("{}：{}\t{}经验： {} / {}", name, value, name, exp, GlobalDefines::单次属性提升需要的最大经验值);
  };
  const int value = role->GetAttr(art);
  const int exp = role->GetAttrExpCurrent(art);
  // The gain is adjusted for the worker's traits before it is added, so the same amount can
  // promise different people different experience.
  const AttrPreview after = PreviewAttrAfterExp(value, exp, role->CalcTraitAdjustedExpGain(art, costAp_),
                                                GlobalDefines::单次属性提升需要的最大经验值);
  view.textp目前经验.SetText(line(value, exp));
  view.textp目标经验.SetText(line(after.attr, after.exp));
  view.textp铜币收益.SetText(fmt::format("{} 铜币 +{}", EmojiHelper::GetEmoji(GlobalDefines::item_铜币_ID),
                                         costAp_ * GlobalDefines::打工铜币每点行动力));
}

void FamilyWorkUI::RefreshWorkButtons() {
  auto& view = uiView();
  const int ap = Ap();
  view.btnp重置行动力.SetActive(ap < 1);
  // The same conditions are tested again in OnStartWorkClick, because points or choices may change
  // after the button was last drawn.
  view.btnp开始打工.SetInteractable(ap > 0 && selectedRoleId_ != 0 && selectedJobId_ != 0 && costAp_ >= 1 &&
                                    costAp_ <= ap);
}

void FamilyWorkUI::OnSliderChanged(float value) {
  if (refreshingSlider_) return;
  // Moving the slider changes neither worker nor job, so the portrait and the art highlights are
  // left alone.
  costAp_ = RoundToInt(value);
  ClampCostAp();
  RefreshApAndPreview();
  RefreshWorkButtons();
}

void FamilyWorkUI::OnStepClick(int delta) {
  const int ap = Ap();
  if (ap <= 0) return;
  // The two tips mark the ends of the range. With 5 points, stepping down stops at 1 and up at 5,
  // so the change below stays within bounds and needs no clamp.
  if (delta < 0 && costAp_ < 2) return ShowTips("已经是最小消耗");
  if (delta > 0 && costAp_ >= ap) return ShowTips("已经是最大消耗");
  costAp_ += delta;
  RefreshApAndPreview();
  RefreshWorkButtons();
}

void FamilyWorkUI::OnPickRoleClick() {
  RoleListQueryParam query;
  query.familyId = FamilyManager::Instance().myFamilyId();
  query.isAdult = true;
  query.isDead = false;
  query.enableSort = true;
  query.sortByAgeOnly = false;
  // Lists the people best at the chosen job's art first, since the order is descending. With no
  // job chosen the sort type is None.
  query.primarySortType = SelectedArt();
  query.primaryAscending = false;
  UIManager::Instance().Show<RoleSelectPerfectUI>({
      .queryParam = query,
      .onRoleClick =
          [this](RoleId roleId) {
            SelectRole(roleId);
            UIManager::Instance().Close<RoleSelectPerfectUI>();
            RefreshAll();
          },
  });
}

void FamilyWorkUI::OnStartWorkClick() {
  if (selectedRoleId_ == 0) return ShowTips(FamilyProtocol::NoWorkerTip);
  const AttrType art = SelectedArt();
  if (art == AttrType::None) return ShowTips(NoJobTip);
  // Points may have changed since the last refresh, so the amount is fitted again just before it
  // is spent.
  ClampCostAp();
  if (costAp_ == 0) return ShowTips(RoleProtocol::NoApTip);
  const std::optional<FamilyWorkGain> gain = FamilyProtocol::DoFamilyWork(selectedRoleId_, art, costAp_);
  // An empty result means no work was done, so there is no gain to announce and nothing to redraw.
  if (!gain) return;
  ShowTipOnceTheWorkIsOnTop(fmt::format("打工完成，获得 {} +{}，{}经验 +{}",
                                        EmojiHelper::GetEmoji(GlobalDefines::item_铜币_ID), gain->copperGain,
                                        cfg::ToString(art), gain->expGain));
  // Redraws with the points that remain. If 7 of 10 were spent, the amount falls from 7 to the 3
  // left.
  RefreshAll();
}

void FamilyWorkUI::OnResetApClick() {
  // Asked before the dialog so that the player is not offered a reset that would be refused, and
  // again on confirmation, because things may change while the dialog is open.
  if (const Refusal refusal = RoleProtocol::ResetApRefusal()) return ShowTips(*refusal);
  const cfg::ItemPrice price = RoleProtocol::Get重置AP值();
  NotifyManager::Instance().Notify("提示", "请问是否消耗" + price.GetText() + "重置行动力？", [this, price] {
    if (const Refusal refusal = RoleProtocol::ResetApRefusal()) return (void)Refuse(*refusal);
    // The items are checked first, so no reset is tried without them. If either step fails, the
    // turn is not recorded and the amount stays as it was.
    if (!ItemProtocol::CheckItemEnough(price) || !RoleProtocol::ResetAP()) return;
    RoleManager::Instance().SetResetApTurnIndex(CurrentTurn());
    // After a reset the amount starts at all points again, as it does when the screen opens.
    costAp_ = Ap();
    // The answer may arrive when the screen has no assets loaded, and then there are no widgets to
    // redraw.
    if (IsAssetInit()) RefreshAll();
  });
}

}  // namespace qelmara

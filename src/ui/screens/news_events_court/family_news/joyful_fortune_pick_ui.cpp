/*
 * Runs the first-birthday pick: locks narrow the grid to a set of candidates, one is drawn, and a
 * highlight runs over them to the result. The screen and its animation helper share state_ and the
 * candidate list, and state_ decides which buttons, locks and effects show. The draw is stored on
 * the role before the highlight moves, so skipping or closing cuts only the show. Both endings
 * pass through FinishPickAnimation, which redraws the screen and may schedule a switch to the next
 * infant without a pick. Whatever changes the infant or the locks must rebuild the candidates
 * before it redraws.
 */
#include "ui/screens/news_events_court/family_news/joyful_fortune_pick_ui.h"

#include <algorithm>

#include "base/ranges.h"
#include "base/text.h"
#include "config/tables/tb_fortune_pick.h"
#include "config/tables/tb_fortune_pick_lock.h"
#include "config/tables/tb_trait.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_event.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "ui/framework/link/link_trait.h"
#include "ui/framework/widgets/grayscale_component.h"
#include "ui/screens/people/role_ui.h"
#include "views/joyful_fortune_pick_ui_view.h"

namespace qelmara {
namespace {

constexpr char kPickNameColor[] = "#4C7E76";

// Box indexes in the grid are used directly as rows of this list, and lock boxes do the same with
// Locks(), so both must be rendered in table order.
const std::vector<cfg::FortunePick>& Picks() { return Table<cfg::TbFortunePick>().DataList(); }
const std::vector<cfg::FortunePickLock>& Locks() { return Table<cfg::TbFortunePickLock>().DataList(); }

constexpr auto FindRole = &CeremonyRoleCarousel::FindRole;

// The colour tag is left open: the result sentence closes it itself, and in a pick box the name
// ends the text. A missing trait gives an empty string.
std::string TraitName(const cfg::Trait* trait) {
  if (trait == nullptr) return {};
  return FormatText("<color={0}>[{1}]", GlobalDefines::GetQualityColor(trait->Level), trait->Name);
}

}  // namespace

REGISTER_SCREEN(JoyfulFortunePickUI);

// ---- The show

std::vector<int> JoyfulFortunePickUIAni::BuildAnimationSequence(int candidateCount, int targetPosition) {
  // Without this, zero candidates would lead to a modulo by zero in the loop.
  if (candidateCount <= 0) return {};
  // Three whole rounds, four when the target comes first, then on to the target.
  const int extra = targetPosition > 0 ? targetPosition : candidateCount;
  std::vector<int> sequence;
  // The extra 1 makes the run end on the target itself. With 9 candidates and target 4 there are
  // 27 + 4 + 1 = 32 entries, and the last is 31 % 9 = 4. With target 0 there are 37, and the last
  // is 36 % 9 = 0.
  for (int i = 0; i < 3 * candidateCount + extra + 1; ++i) sequence.push_back(i % candidateCount);
  return sequence;
}

// The delay follows a parabola over the run: slow at both ends and quickest in the middle. Of 33
// steps, step 0 waits 0.35 s, step 8 waits 0.05 + 0.3 * 0.25 = 0.125 s, step 16 waits 0.05 s and
// step 32 waits 0.35 s again. Fewer than two steps would divide by zero, so they get the slow
// delay.
float JoyfulFortunePickUIAni::GetStepDelay(int step, int stepCount) {
  if (stepCount < 2) return 0.35f;
  const float t = static_cast<float>(step) / static_cast<float>(stepCount - 1);
  const float slow = 4 * (t - 0.5f) * (t - 0.5f);
  return 0.05f + 0.3f * std::min(slow, 1.0f);
}

void JoyfulFortunePickUIAni::StartPickAni() {
  const RoleBasic* infant = ui_.MainRole();
  if (infant == nullptr || ui_.unlockPickIdListHelper_.empty()) return;
  StopAni();
  // The state changes before the draw, because OnEvent ignores SetFortunePick during Ani;
  // otherwise an event raised by the draw would show the result ahead of the highlight.
  ui_.state_ = JoyfulFortunePickUI::FortunePickState::Ani;
  RoleProtocol::RandomFortunePick(infant->id(), ui_.unlockPickIdListHelper_);
  // The outcome is read back from the role, so the show runs to what was really stored.
  targetPickId_ = infant->fortunePickId();
  // These two redraws hide the locks and the start button, bring up the skip button and block
  // stepping to another infant.
  ui_.RefreshLock();
  ui_.RefreshResult();

  const auto& candidates = ui_.unlockPickIdListHelper_;
  const auto target = std::ranges::find(candidates, targetPickId_);
  if (target == candidates.end()) {
    // Nothing was drawn, so there is nothing to run the highlight to.
    ShowFinalResult();
    return;
  }
  std::vector<int> pickIds;
  // The sequence holds positions in the candidate list, while the boxes are addressed by pick id,
  // so it is translated here.
  for (const int position : BuildAnimationSequence(std::ssize(candidates), target - candidates.begin()))
    pickIds.push_back(candidates[position]);
  aniRoutine_ = UICtrl::StartRoutine(PlayPickAnimation(std::move(pickIds)));
}

// The ids are taken by value because the coroutine goes on after StartPickAni has returned; a
// reference to its local vector would dangle.
Routine JoyfulFortunePickUIAni::PlayPickAnimation(std::vector<int> pickIds) {
  const int count = std::ssize(pickIds);
  for (int i = 0; i < count; ++i) {
    // The old box goes dark before the new one lights. With a single candidate both are the same
    // box, and the reverse order would leave it dark.
    if (i > 0) ui_.SetPickBoxSelected(pickIds[i - 1], false);
    ui_.SetPickBoxSelected(pickIds[i], true);
    co_await WaitSeconds(GetStepDelay(i, count));
  }
  // Cleared before the result is shown, as the run is over and a later StopAni has nothing of it
  // left to stop.
  aniRoutine_ = {};
  ShowFinalResult();
}

void JoyfulFortunePickUIAni::StopAni() {
  aniRoutine_.Stop();
  // Which box is lit is not remembered, so the highlight is taken off every candidate. This needs
  // the list that the show ran on, so stop before rebuilding it.
  for (const int pickId : ui_.unlockPickIdListHelper_) ui_.SetPickBoxSelected(pickId, false);
}

void JoyfulFortunePickUIAni::ShowFinalResult() {
  // When the run ends by itself, the last box is still lit and is put out here.
  ui_.SetPickBoxSelected(targetPickId_, false);
  ui_.FinishPickAnimation();
}

void JoyfulFortunePickUIAni::JumpAni() {
  StopAni();
  ShowFinalResult();
}

// ---- The screen

void JoyfulFortunePickUI::OnInit() {
  auto& view = uiView();
  // The helper must exist before the handlers below and OnShow, which use it without a check.
  pickUIAni_.emplace(*this);
  // The nine boxes stand in the order of pick ids 1 to 9, as PickBoxOf expects.
  pickContainer_ = std::make_unique<UIBoxContainer<FortunePickBoxView>>(std::vector<engine::Node*>{
      &view.goFortunePickBox1.root, &view.goFortunePickBox2.root, &view.goFortunePickBox3.root,
      &view.goFortunePickBox4.root, &view.goFortunePickBox5.root, &view.goFortunePickBox6.root,
      &view.goFortunePickBox7.root, &view.goFortunePickBox8.root, &view.goFortunePickBox9.root});
  // Boxes are filled in table order, so the lock table has to list the three 横 locks before the
  // three 纵 ones.
  lockContainer_ = std::make_unique<UIBoxContainer<FortunePickLockBoxView>>(std::vector<engine::Node*>{
      &view.goFortunePickLockBox横1.root, &view.goFortunePickLockBox横2.root, &view.goFortunePickLockBox横3.root,
      &view.goFortunePickLockBox纵1.root, &view.goFortunePickLockBox纵2.root, &view.goFortunePickLockBox纵3.root});
  carousel_.Init(
      CeremonyRoleCarousel::Of(view), [this](int step) { TrySwitchRole(step); },
      [this] {
        if (MainRole() != nullptr) UIManager::Instance().Show<RoleUI>(RoleUIParam{.roleId = mainRoleId_});
      });
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp开始抓周.OnClick([this] { pickUIAni_->StartPickAni(); });
  view.btnp跳过.OnClick([this] { pickUIAni_->JumpAni(); });
  Listen<RoleEvent>([this](const RoleEvent& event) { OnEvent(event); });
}

void JoyfulFortunePickUI::OnShow() {
  // The pending switch, the slide and the show are stopped first, since they work on the list and
  // candidates that are replaced below.
  CancelAutoSwitch();
  carousel_.Kill();
  pickUIAni_->StopAni();
  carousel_.Open();
  RebuildPendingRoleIds();
  JoyfulFortunePickUIParam* param = uiParam();
  selectedIndex_ = CeremonyRoleCarousel::TakeSelectedIndex(param != nullptr ? &param->selectedIndex : nullptr,
                                                           selectedIndex_, std::ssize(pendingRoleIds_));
  SyncMainRoleAndPickState();
  RefreshContent();
}

void JoyfulFortunePickUI::OnClose() {
  CancelAutoSwitch();
  // Closing in mid-show loses nothing: the next opening finds the stored pick on the role and goes
  // straight to Result.
  pickUIAni_->StopAni();
  carousel_.Kill();
}

void JoyfulFortunePickUI::OnEvent(const RoleEvent& event) {
  // Events for another infant are dropped, but an id of 0 on either side lets the event through.
  if (event.roleId != 0 && mainRoleId_ != 0 && event.roleId != mainRoleId_) return;
  if (event.eventType == RoleEvent::EventType::SetFortunePick) {
    if (state_ == FortunePickState::Ani) return;
    SyncMainRoleAndPickState();
    RefreshContent();
  } else if (event.eventType == RoleEvent::EventType::LockFortunePick) {
    // The candidates come first, because RefreshPick greys the boxes by them.
    UpdateUnlockPickIdList();
    RefreshLock();
    RefreshPick();
  }
}

const RoleBasic* JoyfulFortunePickUI::MainRole() const { return FindRole(mainRoleId_); }

void JoyfulFortunePickUI::RebuildPendingRoleIds() {
  // Infants who have already picked stay on the list, so their result can be looked at again; the
  // search for the next infant therefore has to skip them.
  pendingRoleIds_ = CeremonyRoleCarousel::Pending(JoyfulNewsManager::Instance().fortunePickList(),
                                                  [](const RoleBasic& role) { return !role.isDead(); });
}

void JoyfulFortunePickUI::SyncMainRoleAndPickState() {
  const RoleBasic* role = CeremonyRoleCarousel::At(pendingRoleIds_, selectedIndex_);
  mainRoleId_ = role != nullptr ? role->id() : 0;
  // The state is derived from the stored pick, so it becomes None or Result here and an Ani state
  // is overwritten.
  state_ = role != nullptr && role->fortunePickId() != 0 ? FortunePickState::Result : FortunePickState::None;
  UpdateUnlockPickIdList();
}

// Starts from the full table and lets each applied lock cut it down. Several locks work as an
// intersection, and without an infant both helpers stay empty.
void JoyfulFortunePickUI::UpdateUnlockPickIdList() {
  unlockPickIdSetHelper_.clear();
  unlockPickIdListHelper_.clear();
  const RoleBasic* role = MainRole();
  if (role == nullptr) return;
  for (const cfg::FortunePick& pick : Picks()) unlockPickIdSetHelper_.insert(pick.Id);
  for (const int lockId : role->fortunePickIdList()) {
    const cfg::FortunePickLock* lock = Table<cfg::TbFortunePickLock>().Get(lockId);
    if (lock == nullptr) continue;
    // Despite its name, LockIdList holds the ids that remain: a pick missing from it is removed.
    // Two locks listing 1, 2, 3 and 1, 4, 7 would leave just 1.
    std::erase_if(unlockPickIdSetHelper_, [lock](int id) { return !Contains(lock->LockIdList, id); });
  }
  // Copied from a std::set, so the list is ascending and free of duplicates.
  unlockPickIdListHelper_.assign(unlockPickIdSetHelper_.begin(), unlockPickIdSetHelper_.end());
}

void JoyfulFortunePickUI::RefreshContent() {
  const int count = std::ssize(pendingRoleIds_);
  carousel_.LayoutInstant(count, MainRole(),
                          [](AvatarGraphic& avatar, const RoleBasic& role) { avatar.Fill(role.id()); });
  carousel_.RefreshDots(count, selectedIndex_);
  RefreshLock();
  RefreshPick();
  RefreshResult();
}

void JoyfulFortunePickUI::RefreshLock() {
  const RoleBasic* role = MainRole();
  if (role == nullptr) return lockContainer_->Clear();
  const std::span<const int> applied = role->fortunePickIdList();
  const auto appliedOfKind = [&](const std::set<int>& kind) {
    return std::ranges::any_of(applied, [&kind](int id) { return kind.contains(id); });
  };
  lockContainer_->StartRender();
  for (const cfg::FortunePickLock& lock : Locks()) {
    FortunePickLockBoxView& box = lockContainer_->Render([this](FortunePickLockBoxView& item, bool firstUse) {
      if (firstUse) item.btnpClick.OnClick([this, &item] { OnLockClick(item.boxIndex); });
    });
    const bool isApplied = Contains(applied, lock.Id);
    const bool sameKindApplied = appliedOfKind(lock.Id < 4 ? 横锁Set_ : 纵锁Set_);
    // Locks show only before the pick, and one of a kind hides the others of that kind. With lock
    // 2 applied, 1 and 3 disappear, while 4 to 6 stay until one of them is applied.
    box.root.SetActive(state_ == FortunePickState::None && (isApplied || !sameKindApplied));
    box.textp消费.SetActive(!isApplied);
    // A bought lock shows its latch turned over.
    box.rtf锁闩.SetScale(Vec2{isApplied ? -1.0f : 1.0f, 1.0f});
    if (!isApplied) box.textp消费.SetText(GlobalDefines::抓周格子锁定.GetText());
  }
  lockContainer_->EndRender();
}

void JoyfulFortunePickUI::RefreshPick() {
  const RoleBasic* role = MainRole();
  if (role == nullptr) return pickContainer_->Clear();
  pickContainer_->StartRender();
  for (const cfg::FortunePick& pick : Picks()) {
    FortunePickBoxView& box = pickContainer_->Render([](FortunePickBoxView& item, bool firstUse) {
      if (!firstUse) return;
      item.btnpClick.OnClick([&item] {
        const auto& picks = Picks();
        if (item.boxIndex < 0 || item.boxIndex >= std::ssize(picks)) return;
        NotifyManager::Instance().ShowToast(LinkTrait::GetTraitDesc(picks[item.boxIndex].AddTrait),
                                            item.rtfbg.screenRect());
      });
    });
    box.textp标题.SetText(pick.Name);
    box.textp特质.SetText("获得特质#n" + TraitName(Table<cfg::TbTrait>().Get(pick.AddTrait)));
    box.img道具.SetSprite(pick.ResPath);
    // A redraw also wipes the running highlight, which comes back with the next step of the show.
    box.img选中.SetActive(false);
    const bool candidate = unlockPickIdSetHelper_.contains(pick.Id);
    box.imgLock.SetActive(!candidate);
    box.graybg.SetIsGray(!candidate);
    if (state_ == FortunePickState::Result && role->fortunePickId() == pick.Id) {
      box.vfx特效.Play();
    } else {
      // Boxes are reused from one infant to the next, so the sparkle has to be stopped explicitly.
      box.vfx特效.Stop();
    }
  }
  pickContainer_->EndRender();
}

void JoyfulFortunePickUI::RefreshResult() {
  auto& view = uiView();
  const RoleBasic* role = MainRole();
  view.textp抓周结果.SetActive(state_ == FortunePickState::Result);
  view.btnp跳过.SetActive(state_ == FortunePickState::Ani);
  view.btnp开始抓周.SetActive(state_ == FortunePickState::None && role != nullptr);
  if (state_ == FortunePickState::Result && role != nullptr) {
    const cfg::FortunePick* pick = Table<cfg::TbFortunePick>().Get(role->fortunePickId());
    const cfg::Trait* trait = pick != nullptr ? Table<cfg::TbTrait>().Get(pick->AddTrait) : nullptr;
    view.textp抓周结果.SetText(pick == nullptr
                                   ? std::string()
                                   : FormatText("只见小儿<color={0}>[{1}]</color>蹒跚着爬向<color={0}>[{2}]"
                                                "</color>，一把将其握入手中，解锁天赋特质{3}</color>，"
                                                "未来定能在此领域崭露头角，终成大器。",
                                                kPickNameColor, role->fullName(), pick->Name, TraitName(trait)));
  }
  // The show reads the current infant and candidates, so stepping is blocked while it runs;
  // TrySwitchRole makes the same checks itself.
  carousel_.SetStepInteractable(pendingRoleIds_.size() >= 2 && state_ != FortunePickState::Ani);
}

void JoyfulFortunePickUI::OnLockClick(int lockRow) {
  const RoleBasic* role = MainRole();
  if (role == nullptr || lockRow < 0 || lockRow >= std::ssize(Locks())) return;
  const int lockId = Locks()[lockRow].Id;
  const bool isRow = 横锁Set_.contains(lockId);
  // The specific refusal is asked for first, so that its message wins over the general one below.
  if (const Refusal refusal = RoleProtocol::FortunePickLockRefusal(role->id(), lockId)) return ShowTips(*refusal);
  if (state_ != FortunePickState::None) return ShowTips("目前无法锁定");
  const cfg::ItemPrice price = GlobalDefines::抓周格子锁定;
  if (!ItemProtocol::CheckItemEnough(price)) return;
  // The ids are captured by value, so the lock goes to the infant that the question was about,
  // whoever is shown when it is confirmed.
  NotifyManager::Instance().Notify("锁定",
                                   "你是否消耗" + price.GetText() + "，锁定" + (isRow ? "这1行" : "这1列") + "？",
                                   price, [this, lockRow, lockId, roleId = role->id()] {
                                     FortunePickLockBoxView& box = (*lockContainer_)[lockRow];
                                     box.vfx特效.Play();
                                     box.dtAnim动画.Play();
                                     RoleProtocol::LockFortunePickLock(roleId, lockId);
                                   });
}

// Ids count from 1 and boxes from 0, so pick 9 is box 8. An id outside 1 to 9, such as 0 for no
// pick, gives null, and SetPickBoxSelected then does nothing.
FortunePickBoxView* JoyfulFortunePickUI::PickBoxOf(int pickId) const {
  // The grid holds the picks in the table's order, which is that of their ids.
  if (pickId < 1 || pickId > 9 || !pickContainer_) return nullptr;
  return &(*pickContainer_)[pickId - 1];
}

void JoyfulFortunePickUI::SetPickBoxSelected(int pickId, bool selected) const {
  if (FortunePickBoxView* box = PickBoxOf(pickId)) box->img选中.SetActive(selected);
}

void JoyfulFortunePickUI::FinishPickAnimation() {
  // Set before the redraw, which chooses the sentence, the sparkle and the buttons by it.
  state_ = FortunePickState::Result;
  RefreshContent();
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
  ScheduleAutoSwitchToNextFortunePickRole();
}

void JoyfulFortunePickUI::TrySwitchRole(int step) {
  const int count = std::ssize(pendingRoleIds_);
  if (carousel_.isAnimating() || count < 2 || state_ == FortunePickState::Ani) return;
  // A step by hand cancels the waiting automatic switch, which would otherwise move the screen on
  // once more.
  CancelAutoSwitch();
  SwitchToFortunePickRole((selectedIndex_ + step + count) % count, step);
}

void JoyfulFortunePickUI::SwitchToFortunePickRole(int index, int step) {
  if (index < 0 || index >= std::ssize(pendingRoleIds_) || index == selectedIndex_) return;
  const RoleBasic* role = FindRole(pendingRoleIds_[index]);
  if (role == nullptr) return;
  // From here until the slide's callback, the index names the new infant while mainRoleId_ still
  // names the previous one.
  selectedIndex_ = index;
  // The sentence and the sparkle tell the last infant's grab; the name above changes within the slide.
  uiView().textp抓周结果.SetActive(false);
  for (int i = 0; i < pickContainer_->usedCount(); ++i) (*pickContainer_)[i].vfx特效.Stop();
  carousel_.Slide(
      step, *role, [](AvatarGraphic& avatar, const RoleBasic& r) { avatar.Fill(r.id()); },
      [this] {
        // This sync comes first, since the three redraws below read the infant, the state and the
        // candidates that it sets.
        SyncMainRoleAndPickState();
        RefreshLock();
        RefreshPick();
        RefreshResult();
      });
  carousel_.RefreshDots(std::ssize(pendingRoleIds_), selectedIndex_);
}

std::optional<int> JoyfulFortunePickUI::TryFindNextFortunePickAvailableIndex() const {
  const int count = std::ssize(pendingRoleIds_);
  // Looks forward from the current infant, wraps round and never returns the current one: with 4
  // infants and index 2 it tries 3, 0, 1. A list of one or none finds nothing.
  for (int i = 1; i < count; ++i) {
    const int index = (selectedIndex_ + i) % count;
    const RoleBasic* role = FindRole(pendingRoleIds_[index]);
    if (role != nullptr && role->fortunePickId() == 0) return index;
  }
  return std::nullopt;
}

void JoyfulFortunePickUI::ScheduleAutoSwitchToNextFortunePickRole() {
  CancelAutoSwitch();
  const RoleBasic* role = MainRole();
  if (role == nullptr || role->fortunePickId() == 0 || !TryFindNextFortunePickAvailableIndex()) return;
  // The captured pointer lives in the lambda object, not in the coroutine frame, so the lambda
  // must outlive the wait; it is handed to RoutineOf instead of being called here.
  autoSwitchRoutine_ = StartRoutine(RoutineOf([this]() -> Routine {
    co_await WaitSeconds(AutoSwitchDelay);
    autoSwitchRoutine_ = {};
    // The roles may have changed during the wait, so both the shown infant and the next index are
    // looked up again. The slide goes forward even when the search wrapped round to a lower index.
    const RoleBasic* shown = MainRole();
    if (shown == nullptr || shown->fortunePickId() == 0) co_return;
    if (const std::optional<int> next = TryFindNextFortunePickAvailableIndex()) SwitchToFortunePickRole(*next, +1);
  }));
}

}  // namespace qelmara

/*
 * Shows one unburied dead role at a time in a carousel with two burial buttons, above a paged
 * field of tombstones for the funerals on record. Opening the screen rebuilds the pending list,
 * settles the selected index and draws both halves from them. A burial goes through
 * RoleProtocol::Funeral; when that succeeds, the list is built anew and the graves turn to the
 * latest group. The carousel works on role ids, while the tombstones work on indexes into the
 * funeral record list, so the two must not be mixed.
 */
#include "ui/screens/news_events_court/family_news/joyful_death_ui.h"

#include "base/text.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/lineage/ceremonies/funeral_tombstone_utils.h"
#include "gameplay/lineage/chronicle/role_chronicle_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "ui/screens/people/role_ui.h"
#include "views/joyful_death_ui_view.h"

namespace qelmara {
namespace {

constexpr auto FindRole = &CeremonyRoleCarousel::FindRole;

void FillDeadRoleAvatar(AvatarGraphic& avatar, const RoleBasic& role) {
  avatar.Fill(role.id());
  avatar.SetGrayscale(true);
}

int RecordCount() { return FuneralTombstoneUtils::RecordList().size(); }

// So that a grey portrait is not all the player learns of a death.
std::string LifeLine(const RoleBasic* role) {
  // No role gives an empty string, which clears the line once nobody waits for burial.
  return role != nullptr ? FormatText("享年{0}岁，{1}", role->yearAge(), RoleChronicleUtils::DescribeDeath(*role))
                         : std::string();
}

}  // namespace

REGISTER_SCREEN(JoyfulDeathUI);

void JoyfulDeathUI::OnInit() {
  auto& view = uiView();
  std::vector<engine::Node*> graves;
  // The boxes are listed in the order in which they are filled, and their number has to match
  // TombstonesPerGroup.
  for (JoyfulDeathBoxView* box :
       {&view.go墓碑1, &view.go墓碑2, &view.go墓碑3, &view.go墓碑4, &view.go墓碑5, &view.go墓碑6, &view.go墓碑7,
        &view.go墓碑8, &view.go墓碑9, &view.go墓碑10, &view.go墓碑11, &view.go墓碑12, &view.go墓碑13})
    graves.push_back(&box->root);
  tombstoneContainer_ = std::make_unique<UIBoxContainer<JoyfulDeathBoxView>>(graves);
  carousel_.Init(
      CeremonyRoleCarousel::Of(view), [this](int step) { TrySwitchRole(step); },
      [this] {
        // The role is looked up at the click, since the selection moves on after this handler is
        // set.
        if (const RoleBasic* role = SelectedRole())
          UIManager::Instance().Show<RoleUI>(RoleUIParam{.roleId = role->id()});
      });
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp简单埋葬.OnClick([this] { TryFuneralSelectedRole(GlobalDefines::葬入族祠); });
  view.btnp风光大葬.OnClick([this] { TryFuneralSelectedRole(GlobalDefines::风光大葬); });
  view.dropdown墓场.OnValueChanged([this](int group) { OnTombstoneGroupChanged(group); });
}

void JoyfulDeathUI::OnShow() {
  // A slide left from the last showing is stopped before the list it was started on is replaced.
  carousel_.Kill();
  carousel_.Open();
  RebuildPendingRoleIds();
  JoyfulDeathUIParam* param = uiParam();
  // The index is settled after the rebuild because it is fitted to the new list's length.
  selectedIndex_ = CeremonyRoleCarousel::TakeSelectedIndex(param != nullptr ? &param->selectedIndex : nullptr,
                                                           selectedIndex_, std::ssize(pendingRoleIds_));
  tombstoneGroups_.SelectLatest(RecordCount());
  // Only a burial made here raises its tombstone before the player's eyes.
  tombstoneGroups_.MarkAllPlayed(RecordCount());
  RefreshContent();
}

const RoleBasic* JoyfulDeathUI::SelectedRole() const {
  return CeremonyRoleCarousel::At(pendingRoleIds_, selectedIndex_);
}

void JoyfulDeathUI::RebuildPendingRoleIds() {
  // A role leaves the list at the first rebuild after its funeral is complete, which
  // TryFuneralSelectedRole relies on.
  pendingRoleIds_ = CeremonyRoleCarousel::Pending(JoyfulNewsManager::Instance().deathList(), [](const RoleBasic& role) {
    return role.isDead() && !role.IsFuneralComplete();
  });
}

void JoyfulDeathUI::RefreshContent() {
  auto& view = uiView();
  view.textp风光大葬消耗.SetText(GlobalDefines::风光大葬消耗.GetText());
  const int count = std::ssize(pendingRoleIds_);
  const RoleBasic* role = SelectedRole();
  carousel_.LayoutInstant(count, role, FillDeadRoleAvatar);
  carousel_.SetStepInteractable(count >= 2);
  RefreshFuneralButtons(role);
  view.textp生平.SetText(LifeLine(role));
  carousel_.RefreshDots(count, selectedIndex_);
  RefreshTombstoneArea();
}

void JoyfulDeathUI::RefreshFuneralButtons(const RoleBasic* role) {
  // The list's own condition is tested again, because the list is a snapshot and the role may have
  // changed since it was built.
  const bool awaits = role != nullptr && role->isDead() && !role->IsFuneralComplete();
  uiView().btnp简单埋葬.SetActive(awaits);
  uiView().btnp风光大葬.SetActive(awaits);
}

void JoyfulDeathUI::TrySwitchRole(int step) {
  const int count = std::ssize(pendingRoleIds_);
  if (carousel_.isAnimating() || count < 2) return;
  // Adding count keeps a step back from going negative: with 3 roles, index 0 and step -1 give (0
  // - 1 + 3) % 3 = 2.
  const int index = (selectedIndex_ + step + count) % count;
  const RoleBasic* role = FindRole(pendingRoleIds_[index]);
  if (role == nullptr) return;
  // The index moves before the slide starts, so that the slide's callback finds the new role
  // through SelectedRole().
  selectedIndex_ = index;
  carousel_.Slide(step, *role, FillDeadRoleAvatar, [this] {
    RefreshFuneralButtons(SelectedRole());
    uiView().textp生平.SetText(LifeLine(SelectedRole()));
  });
  carousel_.RefreshDots(count, selectedIndex_);
}

void JoyfulDeathUI::TryFuneralSelectedRole(int funeralLevel) {
  const RoleBasic* role = SelectedRole();
  if (role == nullptr || role->IsFuneralComplete()) return;
  const int kept = selectedIndex_;
  // A refused funeral leaves the list, the selection and the graves as they were.
  if (!RoleProtocol::Funeral(role->id(), funeralLevel)) return;

  carousel_.Kill();
  carousel_.Open();
  RebuildPendingRoleIds();
  // With the buried role gone, its index now belongs to the next one. Of 3 roles, burying index 1
  // shows the former third, while burying index 2 leaves 2 roles, so 2 < 2 fails and the first is
  // shown.
  selectedIndex_ = kept < std::ssize(pendingRoleIds_) ? kept : 0;
  tombstoneGroups_.SelectLatest(RecordCount());
  // The new funeral is taken to be the last record; forgetting it lets its tombstone play its
  // animation in the refresh below.
  tombstoneGroups_.ForgetPlayed(RecordCount() - 1);
  RefreshContent();
}

void JoyfulDeathUI::RefreshTombstoneArea() {
  tombstoneContainer_->StartRender();
  for (const int recordIndex : tombstoneGroups_.Refresh(uiView().dropdown墓场, RecordCount())) {
    JoyfulDeathBoxView& box = tombstoneContainer_->Render([this](JoyfulDeathBoxView& item, bool firstUse) {
      // Boxes are reused between groups, so the click is hooked up once and reads the record index
      // from userData when it happens.
      if (firstUse) {
        item.btnpClick.OnClick([this, &item] { OnTombstoneClick(std::any_cast<int>(item.userData)); });
      }
    });
    FillTombstoneBox(box, recordIndex);
  }
  tombstoneContainer_->EndRender();
}

void JoyfulDeathUI::FillTombstoneBox(JoyfulDeathBoxView& box, int recordIndex) {
  // This must be stored as a plain int, since the click handler's any_cast<int> throws on another
  // type.
  box.userData = recordIndex;
  const msg::FuneralTombstoneRecord& record = FuneralTombstoneUtils::RecordList()[recordIndex];
  const RoleBasic* buried = FindRole(record.role_id());
  // The record outlives the lookup of its role: when the role is not found, the stone still stands
  // with a nameless inscription.
  const std::string inscription = buried != nullptr ? buried->fullName() + "之墓" : "未知之墓";
  const bool grand = record.funeral_level() == GlobalDefines::风光大葬;
  box.go石碑.SetActive(grand);
  box.go木碑.SetActive(!grand);
  (grand ? box.textp石碑 : box.textp木碑).SetText(inscription);
  if (tombstoneGroups_.TakeFirstShow(recordIndex)) box.dtAnim动画.Play();
}

void JoyfulDeathUI::OnTombstoneGroupChanged(int group) {
  tombstoneGroups_.SetGroup(group);
  RefreshTombstoneArea();
}

void JoyfulDeathUI::OnTombstoneClick(int recordIndex) {
  const auto& records = FuneralTombstoneUtils::RecordList();
  // The index dates from the last fill, so it is checked against the list as it is now.
  if (recordIndex < 0 || recordIndex >= records.size()) return;
  const msg::FuneralTombstoneRecord& record = records[recordIndex];
  const RoleBasic* buried = FindRole(record.role_id());
  const bool grand = record.funeral_level() == GlobalDefines::风光大葬;
  NotifyManager::Instance().SimpleNotify(
      "墓碑", FormatText("{0}\n{1}\n第{2}年", buried != nullptr ? buried->fullName() : "未知",
                         grand ? "风光大葬" : "葬入族祠", record.turn_index()));
}

}  // namespace qelmara

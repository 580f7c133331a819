/*
 * Runs one seat of a household post: Bind stores the slot and settles whether it is locked, empty
 * or filled, and the clicks act on that visual. Assigning goes from OpenAssignSelect to the role
 * picker, then OnRoleSelected, a confirmation if the role needs one, and FinishAssign. Dismissing
 * and locking work on the seat directly and redraw through the owner.
 */
#include "ui/screens/clan/household_posts/family_domestic_staff_role_box.h"

#include <fmt/format.h>

#include "config/tables/tb_internal_post.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_estate.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/duties/duty_lock_ui_helper.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/clan/household_posts/family_domestic_staff_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"

namespace qelmara {
namespace {

using Defines = DomesticStaffDefines;

// Falls to 0 without a clan or an estate, which locks any seat that asks for level 1 or more.
int CurrentLevelId() {
  const Family* family = FamilyManager::Instance().myFamily();
  return family != nullptr && family->HasEstate() ? family->Estate()->FamilyLevelId() : 0;
}

// Treats id 0, an unknown id and a dead role alike as nobody, so a seat whose holder has died is
// drawn as empty.
RoleBasic* LivingRole(RoleId id) {
  RoleBasic* role = id != 0 ? RoleManager::Instance().GetRole(id) : nullptr;
  return role != nullptr && !role->isDead() ? role : nullptr;
}

}  // namespace

bool FamilyDomesticStaffRoleBox::IsButlerCategory(int postId) {
  const cfg::InternalPost* post = DomesticStaffHelper::GetPostCfg(postId);
  return post != nullptr && post->Category == cfg::DomesticStaffCategory::管家;
}

void FamilyDomesticStaffRoleBox::Create(FamilyDomesticStaffUI& owner) {
  owner_ = &owner;
  btnpClick.OnClick([this] { OnClick(); });
  btnp撤职.OnClick([this] { OnDismissClick(); });
  btnp锁职位.OnClick([this] { OnLockClick(true); });
  btnp解锁职位.OnClick([this] { OnLockClick(false); });
  created_ = true;
}

// Must be called again whenever the roster changes, as the visual is a snapshot and does not
// follow the roster by itself.
void FamilyDomesticStaffRoleBox::Bind(const RoleSlotUser& slot) {
  slot_ = slot;
  textp权柄.SetText(fmt::format("权{}", slot.AuthorityWeight));
  // Either sign is enough to lock: at clan level 2 a seat that needs 3 is locked whatever its
  // index, and index -1 is locked whatever the level.
  if (CurrentLevelId() < slot.UnlockFamilyLevelId || slot.RosterIndex < 0) {
    SetVisual(SlotVisual::Locked);
    DutyLockUiHelper::Refresh(&btnp锁职位, &btnp解锁职位, nullptr);
    const std::string levelName = DomesticStaffHelper::GetUnlockLevelName(slot.UnlockFamilyLevelId);
    // OnClick shows this same text as the tip for a locked seat.
    textp解锁条件.SetText(levelName.empty() ? "未解锁" : levelName + "解锁");
    return;
  }
  const RoleBasic* role = LivingRole(DomesticStaffHelper::GetAssigneeRoleId(slot.PostId, slot.RosterIndex));
  if (role == nullptr) {
    SetVisual(SlotVisual::Empty);
    DutyLockUiHelper::Refresh(&btnp锁职位, &btnp解锁职位, nullptr);
    return;
  }
  SetVisual(SlotVisual::Filled);
  DutyLockUiHelper::Refresh(&btnp锁职位, &btnp解锁职位, role);
  avatarRoleMask.Fill(role->MainInfo());
  textp姓名.SetText(role->fullName());
  // Threshold posts show the holder's number towards the target, tip posts a fixed numeral, and
  // the remaining modes the tier of the contribution.
  switch (slot.Mode) {
    case cfg::DomesticStaffMode::阈值:
      textp加成.SetText(fmt::format("+{}", DomesticStaffHelper::GetRoleContribute(role, slot.PostId)));
      break;
    case cfg::DomesticStaffMode::提示:
      textp加成.SetText("Ⅲ");
      break;
    default:
      textp加成.SetText(DomesticStaffHelper::GetRoleContributeTierRoman(role, slot.PostId));
  }
}

// Keeps visual_ and the shown objects in step; setting one without the other would make clicks act
// on a state the player does not see.
void FamilyDomesticStaffRoleBox::SetVisual(SlotVisual visual) {
  visual_ = visual;
  go锁.SetActive(visual == SlotVisual::Locked);
  go可添加.SetActive(visual == SlotVisual::Empty);
  go已添加.SetActive(visual == SlotVisual::Filled);
  btnp撤职.SetActive(visual == SlotVisual::Filled);
}

void FamilyDomesticStaffRoleBox::OnClick() {
  if (!slot_) return;
  switch (visual_) {
    case SlotVisual::Locked:
      return ShowTips(textp解锁条件.text());
    case SlotVisual::Empty:
      return OpenAssignSelect();
    case SlotVisual::Filled: {
      const RoleId id = DomesticStaffHelper::GetAssigneeRoleId(slot_->PostId, slot_->RosterIndex);
      // The roster may have lost its holder since the last Bind, so a seat still drawn as filled
      // opens the picker when the id is 0.
      if (id == 0) return OpenAssignSelect();
      UIManager::Instance().Show<RoleUI>(RoleUIParam{id, RoleUIFamilyRelationTab::Son});
    }
  }
}

void FamilyDomesticStaffRoleBox::OpenAssignSelect() {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr || !slot_) return;
  const int postId = slot_->PostId;
  const cfg::InternalPost* post = DomesticStaffHelper::GetPostCfg(postId);
  RoleListQueryParam query;
  query.familyId = family->familyId();
  query.isAdult = true;
  query.isDead = false;
  // These three tests look at single posts by id, whereas butlerTab below covers the whole
  // category.
  if (postId == Defines::PostId_家仆) query.isMale = true;
  if (postId == Defines::PostId_丫鬟) query.isMale = false;
  if (postId == Defines::PostId_管家) query.isLeader = false;
  const bool butlerTab = IsButlerCategory(postId);
  if (butlerTab) query.isServantHouse = false;
  // Posts outside the butler category offer only roles without work. Butler posts leave this
  // filter alone, so a busy role can turn up there and OnRoleSelected may have to ask about the
  // move.
  if (!butlerTab || post == nullptr) query.isWorking = false;
  query.enableSort = true;
  query.sortByAgeOnly = false;
  // Lists the best candidates first, by the attribute the post uses, or by 礼 if the post has no
  // config.
  query.primarySortType = post != nullptr ? post->AttrType : cfg::AttrType::礼;
  query.primaryAscending = false;
  UIManager::Instance().Show<RoleSelectPerfectUI>({
      .queryParam = query,
      .onRoleClick = [postId](RoleId roleId) { OnRoleSelected(postId, roleId); },
      // The steward and the envoy keep their seats; every other post is dealt again each spring.
      .note = postId == Defines::PostId_管家 || postId == Defines::PostId_使者 ? std::string()
                                                                               : ButlerProtocol::HandPickReassignNote(),
  });
}

// The picker outlives this pooled box's binding, so it keeps only the post.
void FamilyDomesticStaffRoleBox::OnRoleSelected(int postId, RoleId roleId) {
  // Looked up afresh by id, since the choice is made some time after the list was built.
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return;
  if (!RoleDutyHelper::NeedsReplaceConfirmForInternalPost(role, postId)) return FinishAssign(postId, roleId);
  NotifyManager::Instance().Notify("调任确认", RoleDutyHelper::BuildAssignInternalPostConfirmContent(*role, postId),
                                   [postId, roleId] { FinishAssign(postId, roleId); });
}

void FamilyDomesticStaffRoleBox::FinishAssign(int postId, RoleId roleId) {
  if (!DomesticStaffProtocol::Assign(postId, roleId)) return;  // The picker stays, for another try.
  // Noted only after the assignment went through, so a refused pick leaves no mark.
  ButlerProtocol::NoteHandPick(roleId);
  UIManager::Instance().Close<RoleSelectPerfectUI>();
  // The posts screen is fetched anew rather than through owner_, because this method is static and
  // the screen may be gone by now.
  if (auto* screen = UIManager::Instance().GetUI<FamilyDomesticStaffUI>()) screen->RefreshDisplay();
}

void FamilyDomesticStaffRoleBox::OnDismissClick() {
  if (!slot_ || visual_ != SlotVisual::Filled || slot_->RosterIndex < 0) return;
  // Read before ClearAt, for afterwards the roster no longer names the person the note is about.
  const RoleBasic* holder = GetFilledRole();
  if (!DomesticStaffProtocol::ClearAt(slot_->PostId, slot_->RosterIndex)) return;
  if (std::string note = ButlerProtocol::EmptiedSeatNote(holder); !note.empty()) ShowTips(note);
  if (owner_ != nullptr) owner_->RefreshDisplay();
}

// Redraws only if the lock really changed; a refused attempt leaves the seat as it is.
void FamilyDomesticStaffRoleBox::OnLockClick(bool lock) {
  RoleBasic* role = GetFilledRole();
  if (role == nullptr) return;
  const bool changed = lock ? DutyLockUiHelper::TryLock(role) : DutyLockUiHelper::TryUnlock(role);
  if (changed && owner_ != nullptr) owner_->RefreshDisplay();
}

// Checks the live roster on top of the stored visual, so it can still give null for a seat drawn
// as filled, as when the holder died after the last Bind.
RoleBasic* FamilyDomesticStaffRoleBox::GetFilledRole() const {
  if (!slot_ || visual_ != SlotVisual::Filled) return nullptr;
  return LivingRole(DomesticStaffHelper::GetAssigneeRoleId(slot_->PostId, slot_->RosterIndex));
}

}  // namespace qelmara

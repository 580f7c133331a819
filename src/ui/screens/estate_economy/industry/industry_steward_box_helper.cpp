/*
 * Fills a building's steward slot and carries its taps through to the build protocol. RenderSlot
 * binds the handlers on a box's first use and then refreshes what it shows. A tap on an empty seat
 * opens the role picker, the picked role goes through a replace check, and the appointment closes
 * the picker and runs onChanged. Handlers hold getters instead of a resolved host, so each tap
 * works on the building and steward of that moment.
 */
#include "ui/screens/estate_economy/industry/industry_steward_box_helper.h"

#include <fmt/format.h>

#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/stewards/build_steward_util.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/duties/duty_lock_ui_helper.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"

namespace qelmara {
namespace {

// Every seat reads the same.
constexpr int kStewardAuthority = 5;

// Treats a dead role like an unknown one, so callers need a single null test.
RoleBasic* LivingRole(RoleId roleId) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  return role != nullptr && !role->isDead() ? role : nullptr;
}

// None and All do not name a single attribute, so they give 0 without asking the role.
int AttrValue(const RoleBasic& role, cfg::AttrType art) {
  return art == cfg::AttrType::None || art == cfg::AttrType::All ? 0 : role.GetAttr(art);
}

// Shared end of both appointment paths. allowReplace is true only when the player has accepted the
// confirmation.
void FinishAppoint(BuildUnitId unitId, RoleId roleId, bool allowReplace, const Action& onChanged) {
  if (allowReplace) {
    BuildProtocol::AddLeaderAllowReplace(unitId, roleId);
  } else {
    BuildProtocol::AddLeader(unitId, roleId);
  }
  // The role is read back after the request: the hand pick is noted only if this role now manages
  // this very unit, so an appointment that did not take effect leaves no note.
  if (const RoleBasic* role = LivingRole(roleId); role != nullptr && role->managedBuildingUnitId() == unitId) {
    ButlerProtocol::NoteHandPick(roleId);
  }
  UIManager::Instance().Close(UIDefines::RoleSelectPerfectUI);
  Invoke(onChanged);
}

}  // namespace

// The arguments are captured by value because the handlers outlive this call.
void IndustryStewardBoxHelper::Bind(IndustryNodeLeaderBox& slot, UnitIdGetter unitId, HostGetter host,
                                    Action onChanged) {
  // One handler serves both the whole slot and the appoint button. OnAssignClick ignores an
  // occupied seat, so a tap on the slot cannot open the picker over a sitting steward.
  const auto assign = [unitId, host, onChanged] { OnAssignClick(unitId, host, onChanged); };
  slot.btnpClick.OnClick(assign);
  slot.btnp安排管事.OnClick(assign);
  slot.btnp卸任.OnClick([unitId, host, onChanged] {
    const auto resolved = host();
    // The seat may have been emptied since the slot was drawn, so it is checked again before
    // leaderId is used.
    if (resolved == nullptr || !resolved->hasLeader()) return;
    BuildProtocol::RemoveLeader(unitId(), resolved->leaderId());
    Invoke(onChanged);
  });
  slot.btnp管事点击.OnClick([host] {
    const auto resolved = host();
    if (resolved == nullptr || !resolved->hasLeader()) return;
    UIManager::Instance().Show<RoleUI>({.roleId = resolved->leaderId()});
  });
  slot.btnp锁.OnClick([host, onChanged] {
    RoleBasic* leader = GetLeaderRole(host);
    // onChanged runs only when the lock was really taken; a failed try leaves the screen as it is.
    if (leader != nullptr && DutyLockUiHelper::TryLock(leader)) Invoke(onChanged);
  });
  slot.btnp解锁.OnClick([host, onChanged] {
    RoleBasic* leader = GetLeaderRole(host);
    if (leader != nullptr && DutyLockUiHelper::TryUnlock(leader)) Invoke(onChanged);
  });
}

// Paints from the host handed in and changes no game state. With a null host the slot keeps
// whatever it showed before.
void IndustryStewardBoxHelper::Refresh(IndustryNodeLeaderBox& slot, const BuildStewardHost::IHost* host,
                                       BuildUnitId unitId) {
  if (host == nullptr) return;
  // A seat that can never be filled says so, instead of offering a picker whose every choice is refused.
  const Refusal closed = BuildProtocol::StewardSeatRefusal(unitId);
  slot.go未解锁.SetActive(closed.has_value());
  slot.go已解锁.SetActive(!closed);
  if (closed) {
    slot.textp解锁条件.SetText(*closed);
    // The widgets below are left as they were, which does not show because their unlocked group
    // has just been hidden.
    return;
  }
  const bool hasLeader = host->hasLeader();
  slot.go有管事.SetActive(hasLeader);
  slot.go无管事.SetActive(!hasLeader);
  slot.textp权柄.SetText(fmt::format("权{}", kStewardAuthority));
  slot.textp生产效率.SetText(fmt::format("效率 {}%", host->GetStewardEfficiencyPercent()));

  // The tier is looked up even for an empty seat, so the text also asks for hasLeader before
  // naming it.
  const cfg::BuildingStewardTier* tier = BuildStewardUtil::GetTier(host->leaderId(), host->needProperty());
  slot.textp管理能力.SetText(tier != nullptr && hasLeader ? "管理能力：" + BuildStewardUtil::FormatTierNameColored(tier)
                                                          : std::string());

  const RoleBasic* leader = hasLeader ? RoleManager::Instance().GetRole(host->leaderId()) : nullptr;
  // A slot shown again for another building must not keep the last steward's face.
  slot.avatarRoleMask.SetActive(leader != nullptr);
  // A dead steward still gets a face, name and attribute here, with the portrait greyed; only the
  // lock buttons below leave the dead out.
  if (leader != nullptr) {
    slot.avatarRoleMask.Fill(leader->id());
    slot.avatarRoleMask.SetGrayscale(leader->isDead());
    slot.textp管事名称.SetText(leader->fullName());
    slot.textp管事属性.SetText(
        fmt::format("{} {}", AttrValue(*leader, host->needProperty()), EmojiHelper::GetEmoji(host->needProperty())));
  } else {
    slot.textp管事名称.SetText("");
    slot.textp管事属性.SetText("");
  }

  const bool isIndustryNode = BuildManager::Instance().GetIndustryNodeBuild(unitId) != nullptr;
  // The dot needs all three: an empty seat, a unit that is an industry node, and a permitted
  // appointment. Other buildings that use this slot therefore get no dot.
  slot.reddotDot.RefreshWithCount(!hasLeader && isIndustryNode && BuildProtocol::CanAssignLeader(unitId));
  const RoleBasic* lockHolder = leader != nullptr && !leader->isDead() ? leader : nullptr;
  DutyLockUiHelper::Refresh(&slot.btnp锁, &slot.btnp解锁, lockHolder);
}

RoleBasic* IndustryStewardBoxHelper::GetLeaderRole(const HostGetter& host) {
  const auto resolved = host();
  return resolved != nullptr && resolved->hasLeader() ? LivingRole(resolved->leaderId()) : nullptr;
}

void IndustryStewardBoxHelper::OnAssignClick(const UnitIdGetter& unitId, const HostGetter& host, Action onChanged) {
  const auto resolved = host();
  // A sitting steward has to be removed first; this path only fills an empty seat.
  if (resolved == nullptr || resolved->hasLeader()) return;
  // Read once here, so the pick goes to the building the picker was opened for, even if the screen
  // has moved to another one by then.
  const BuildUnitId buildUnitId = unitId();
  RoleListQueryParam query;
  query.familyId = FamilyManager::Instance().myFamilyId();
  query.isAdult = true;
  query.isWorking = false;
  query.isDead = false;
  query.enableSort = true;
  // Sorts by the attribute this seat needs, highest first.
  query.primarySortType = resolved->needProperty();
  query.primaryAscending = false;
  UIManager::Instance().Show<RoleSelectPerfectUI>(
      {.queryParam = query,
       .onRoleClick = [buildUnitId, onChanged](RoleId roleId) { OnLeaderRoleSelected(buildUnitId, roleId, onChanged); },
       .note = ButlerProtocol::HandPickReassignNote()});
}

void IndustryStewardBoxHelper::OnLeaderRoleSelected(BuildUnitId unitId, RoleId roleId, Action onChanged) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return;
  // When the role needs a confirmation to be moved, nothing is sent until the player accepts. Ids
  // are captured instead of the role pointer, since the answer comes later.
  if (RoleDutyHelper::NeedsReplaceConfirmForSteward(role, unitId)) {
    NotifyManager::Instance().Notify("调任确认", RoleDutyHelper::BuildAssignStewardConfirmContent(*role, unitId),
                                     [unitId, roleId, onChanged] { FinishAppoint(unitId, roleId, true, onChanged); });
    return;
  }
  FinishAppoint(unitId, roleId, false, onChanged);
}

void IndustryStewardBoxHelper::RenderSlot(UIBoxContainer<IndustryNodeLeaderBox>& pool, RoleId leaderId,
                                          UnitIdGetter unitId, Action onChanged) {
  // Resolves a new host at each call, from the id the getter gives at that time.
  const HostGetter host = [unitId] { return BuildStewardHost::Resolve(unitId()); };
  pool.StartRender();
  pool.Render([&](IndustryNodeLeaderBox& slot, bool isFirstUse) {
    slot.userData = leaderId;
    // The box keeps the getters and onChanged of its first render. Later calls only reach Refresh,
    // so unitId must itself follow the screen's current building.
    if (isFirstUse) Bind(slot, unitId, host, onChanged);
    Refresh(slot, host().get(), unitId());
  });
  pool.EndRender();
}

}  // namespace qelmara

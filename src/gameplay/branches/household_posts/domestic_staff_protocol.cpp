/*
 * Changes who holds the household posts. Each appointment is recorded twice, as an id in the
 * post's roster in the family's estate and as a duty on the role, and the methods here keep the
 * two in step. Assign and ClearAt start from the post and tidy its roster through EnsureRoster
 * first; ClearHeldByRole starts from the role and finds the roster from there. After a change they
 * reset the family's cache of idle leaders and publish an event. SyncAllRosters does the tidying
 * for every registered post at once.
 */
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"

#include "config/tables/tb_internal_post.h"
#include "core/event_manager.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_changed_event.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_post_base.h"
#include "gameplay/branches/household_posts/domestic_staff_post_registry.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/buildings/science/science_protocol.h"
#include "gameplay/butlers/butler_main_feature_helper.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_estate.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/rival_clans/diplomacy/family_envoy_protocol.h"
#include "gameplay/roles/duties/duty_lock_helper.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family.h"

namespace qelmara {
namespace {

// Takes the post from a role that still holds it.
void ReleaseDuty(RoleId roleId, int postId) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  // Both the kind and the post must match, so that dropping an old roster entry does not wipe a
  // duty the role has taken since.
  if (role != nullptr && role->dutyKind() == RoleDutyKind::InternalPost && role->internalPostId() == postId) {
    role->ClearInternalPost();
  }
}

// The index must be in range. Later ids move down by one, which matters to a caller that is
// looping.
void RemoveAt(msg::FamilyInternalPostRoster& roster, int index) {
  roster.mutable_role_ids()->erase(roster.mutable_role_ids()->begin() + index);
}

}  // namespace

// Returns the live roster inside the estate's data, so changes through the pointer are changes to
// the family. It creates a missing roster, drops invalid holders and trims surplus ones, but
// publishes nothing; that is left to the caller. Null means no family, no estate or post id 0.
msg::FamilyInternalPostRoster* DomesticStaffProtocol::EnsureRoster(int postId, Family* family) {
  family = OrPlayerFamily(family);
  if (family == nullptr || !family->HasEstate() || postId == 0) return nullptr;
  msg::EstateAssets& assets = family->Estate()->Assets();
  msg::FamilyInternalPostRoster* roster = nullptr;
  for (msg::FamilyInternalPostRoster& candidate : *assets.mutable_internal_posts()) {
    if (candidate.post_id() == postId) {
      roster = &candidate;
      break;
    }
  }
  if (roster == nullptr) {
    roster = assets.add_internal_posts();
    roster->set_post_id(postId);
  }
  // Comes before the seats are counted off, so that a dead holder does not cost a living one the
  // seat. With 2 seats and three ids of which the first is dead, the other two both stay.
  CompactInvalidEntries(*roster, postId);

  const int seats = DomesticStaffHelper::GetUnlockedSlotCount(postId, family);
  // Surplus holders go from the end, so the earliest entries keep their seats: with 2 seats and
  // ids 5, 8, 9, it is 9 who loses the post.
  while (roster->role_ids_size() > seats) {
    const RoleId last = roster->role_ids(roster->role_ids_size() - 1);
    roster->mutable_role_ids()->RemoveLast();
    if (last == 0) continue;
    ReleaseDuty(last, postId);
    FamilyEnvoyProtocol::ClearAllStationsForRole(last);
  }
  return roster;
}

void DomesticStaffProtocol::CompactInvalidEntries(msg::FamilyInternalPostRoster& roster, int postId) {
  // Runs backwards because erasing moves the later ids down; going forwards would skip the one
  // after each removal.
  for (int i = roster.role_ids_size() - 1; i >= 0; --i) {
    const RoleId id = roster.role_ids(i);
    if (id == 0) {
      RemoveAt(roster, i);
      continue;
    }
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    if (role != nullptr && !role->isDead()) continue;
    RemoveAt(roster, i);
    // An id whose role no longer exists has no duty to release, but its envoy stations are still
    // cleared below.
    if (role != nullptr) ReleaseDuty(id, postId);
    FamilyEnvoyProtocol::ClearAllStationsForRole(id);
  }
}

// Gives the first matching position, or -1 when the role is not in the roster.
int DomesticStaffProtocol::IndexOfRole(const msg::FamilyInternalPostRoster& roster, RoleId roleId) {
  for (int i = 0; i < roster.role_ids_size(); ++i) {
    if (roster.role_ids(i) == roleId) return i;
  }
  return -1;
}

// Appoints a role of the player's family, or refuses with a message. The checks that need only the
// post and the person come first, so a refusal there leaves the rosters untouched. A role that
// already holds the post properly counts as success, without an event.
bool DomesticStaffProtocol::Assign(int postId, RoleId roleId) {
  Family* family = BranchedFamily<Family>(nullptr);
  if (family == nullptr) return Refuse("无法任命内务编制");
  const cfg::InternalPost* post = DomesticStaffHelper::GetPostCfg(postId);
  if (post == nullptr) return Refuse("编制不存在");
  const int seats = DomesticStaffHelper::GetUnlockedSlotCount(postId, family);
  if (seats < 1) return Refuse(RoleDutyHelper::LockedSeatTip);
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  // Has to precede the checks below, which use role without testing it for null.
  if (const Refusal refusal = RoleDutyHelper::AppointeeRefusal(role, family->familyId())) return Refuse(*refusal);
  if (!role->isAdult()) return Refuse("未成年不可任内务编制");
  if (postId == DomesticStaffDefines::PostId_家仆 && !role->isMale()) return Refuse("杂役仅限男性");
  if (postId == DomesticStaffDefines::PostId_丫鬟 && role->isMale()) return Refuse("丫鬟仅限女性");
  if (postId == DomesticStaffDefines::PostId_管家 && role->id() == family->leaderId()) return Refuse("族长不可任管家");
  // Looks at the category of the post, not its id, so members of a servant house are kept out of
  // every post filed under 管家, not just the butler's.
  if (post->Category == cfg::DomesticStaffCategory::管家 && FamilyFactionHelper::IsServantHouseMember(role)) {
    return Refuse("仆家不可任管家页签编制");
  }
  msg::FamilyInternalPostRoster* roster = EnsureRoster(postId, family);
  if (roster == nullptr) return Refuse("席位无效");

  // The duty and the roster must both agree before this counts as already done. If only one does,
  // the code goes on and writes both again.
  const bool holds = role->dutyKind() == RoleDutyKind::InternalPost && role->internalPostId() == postId;
  if (holds && IndexOfRole(*roster, roleId) >= 0) {
    if (postId == DomesticStaffDefines::PostId_管家) ButlerMainFeatureHelper::UnlockByAppointButler();
    return true;
  }
  // Tested before the old duties are cleared, so that someone turned away from a full post keeps
  // the present one. A role already listed needs no new seat and passes even when the roster is
  // full.
  if (IndexOfRole(*roster, roleId) < 0 && roster->role_ids_size() >= seats) return Refuse(RoleDutyHelper::FullSeatTip);

  ClearOtherDutiesForRole(*role);
  // Clearing the old duties may have touched this roster.
  roster = EnsureRoster(postId, family);
  if (IndexOfRole(*roster, roleId) < 0) {
    if (roster->role_ids_size() >= seats) return Refuse(RoleDutyHelper::FullSeatTip);
    roster->add_role_ids(roleId);
  }
  // The other half of the appointment: the roster now lists the role, and the role must name the
  // post.
  role->SetInternalPost(postId);
  family->InvalidateIdleAssignableLeaderCache();
  if (postId == DomesticStaffDefines::PostId_管家) ButlerMainFeatureHelper::UnlockByAppointButler();
  Publish(DomesticStaffChangedEvent{postId});
  return true;
}

// Empties one seat of the player's family. The index counts in the tidied roster: if it held 0 and
// then a valid id 7, EnsureRoster drops the 0 and 7 is found at index 0. A bad index returns false
// and publishes nothing.
bool DomesticStaffProtocol::ClearAt(int postId, int rosterIndex) {
  Family* family = BranchedFamily<Family>(nullptr);
  if (family == nullptr) return false;
  msg::FamilyInternalPostRoster* roster = EnsureRoster(postId, family);
  if (roster == nullptr || rosterIndex < 0 || rosterIndex >= roster->role_ids_size()) return false;
  const RoleId id = roster->role_ids(rosterIndex);
  if (id == 0) return false;
  RemoveAt(*roster, rosterIndex);
  ReleaseDuty(id, postId);
  family->InvalidateIdleAssignableLeaderCache();
  FamilyEnvoyProtocol::ClearAllStationsForRole(id);
  Publish(DomesticStaffChangedEvent{postId});
  return true;
}

// Takes away whatever household post the role holds, and does nothing if it holds none. It
// searches the rosters directly and not through EnsureRoster, so it neither creates a roster nor
// removes other holders.
void DomesticStaffProtocol::ClearHeldByRole(RoleId roleId) {
  RoleBasic* role = roleId != 0 ? RoleManager::Instance().GetRole(roleId) : nullptr;
  if (role == nullptr || role->dutyKind() != RoleDutyKind::InternalPost || role->internalPostId() == 0) return;
  // Kept in a local because the duty is wiped before the event that needs the id.
  const int postId = role->internalPostId();
  FamilyManager& families = FamilyManager::Instance();
  // A role without a family id is looked up in the player's family.
  Family* family = role->familyId() != 0 ? families.GetFamily(role->familyId()) : families.myFamily();
  if (family != nullptr && family->HasEstate()) {
    auto& rosters = *family->Estate()->Assets().mutable_internal_posts();
    for (msg::FamilyInternalPostRoster& roster : rosters) {
      if (roster.post_id() != postId) continue;
      if (const int index = IndexOfRole(roster, roleId); index >= 0) RemoveAt(roster, index);
      // One roster per post is enough to search, since EnsureRoster adds one only when none
      // exists.
      break;
    }
  }
  // Done even when no family or roster was found, so the role is not left with a duty that no
  // roster backs.
  role->ClearInternalPost();
  if (family != nullptr) family->InvalidateIdleAssignableLeaderCache();
  FamilyEnvoyProtocol::ClearAllStationsForRole(roleId);
  Publish(DomesticStaffChangedEvent{postId});
}

// Assign refuses the leader as butler, but a butler can become leader later; this restores the
// rule for the player's family.
void DomesticStaffProtocol::ClearButlerIfLeader(Family* family) {
  family = OrPlayerFamily(family);
  if (family == nullptr || !family->IsPlayer()) return;
  const RoleBasic* leader = RoleManager::Instance().GetRole(family->leaderId());
  if (leader != nullptr && leader->dutyKind() == RoleDutyKind::InternalPost &&
      leader->internalPostId() == DomesticStaffDefines::PostId_管家) {
    ClearHeldByRole(leader->id());
  }
}

void DomesticStaffProtocol::SyncAllRosters(Family* family) {
  family = BranchedFamily(family);
  if (family == nullptr) return;
  for (const DomesticStaffPostBase* post : DomesticStaffPostRegistry::GetAll()) EnsureRoster(post->PostId(), family);
  // Locks the duties of the envoys and the butler again. It follows the tidying above, so holders
  // who have just lost their seat are not locked.
  for (const int postId : {DomesticStaffDefines::PostId_使者, DomesticStaffDefines::PostId_管家}) {
    for (RoleBasic* holder : DomesticStaffHelper::GetAliveAssignees(postId, family)) {
      DutyLockHelper::OnDutyAssigned(holder);
    }
  }
  // Post id 0 marks a change that is not tied to a single post.
  Publish(DomesticStaffChangedEvent{0});
}

// Frees the role from every duty handled here, so that a new post does not come on top of an old
// one. This includes a household post it holds now, which is why Assign fetches its roster again
// afterwards.
void DomesticStaffProtocol::ClearOtherDutiesForRole(RoleBasic& role) {
  const RoleId id = role.id();
  if (role.dutyKind() == RoleDutyKind::InternalPost) ClearHeldByRole(id);
  // The office is tested apart from dutyKind, so it is cleared whatever kind of duty the role has.
  if (role.familyOffice()) FamilyProtocol::ClearOfficesHeldByRole(id);
  BuildProtocol::ClearLeaderHeldByRole(id);
  ScienceProtocol::ClearResearcherHeldByRole(id);
  SchoolProtocol::ClearTeacherHeldByRole(id);
  ButlerProtocol::ClearSocialTrainHeldByRole(id);
  ButlerProtocol::ClearHomeRestHeldByRole(id);
}

}  // namespace qelmara

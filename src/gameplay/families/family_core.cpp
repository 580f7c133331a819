/*
 * Answers questions about a clan's members from the saved list and from look-ups built at first
 * need. A removal is only noted at first: Settle later strikes it from the saved list and
 * LivingMemberIds from the living one, each in a single pass over all the leavers. Reading can
 * therefore carry out waiting work, and even a const call may write to the saved record. Deaths
 * are noticed by comparing the registry's death epoch with the one last seen, and those found then
 * feed TakeLivingAndNewlyDeadIds and PurgeStaleMembers.
 */
#include "gameplay/families/family_core.h"

#include <algorithm>

#include "base/diagnostics/log.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family.h"

namespace qelmara {

FamilyId FamilyCore::Id() const { return proto_.id(); }
FamilyKind FamilyCore::Kind() const { return static_cast<FamilyKind>(proto_.kind()); }
void FamilyCore::SetKind(FamilyKind kind) { proto_.set_kind(static_cast<msg::FamilyKind>(kind)); }
int FamilyCore::OfficialGenealogyId() const { return proto_.official_genealogy_id(); }
RoleId FamilyCore::LeaderId() const { return proto_.leader_id(); }
void FamilyCore::SetLeaderId(RoleId roleId) { proto_.set_leader_id(roleId); }
const std::string& FamilyCore::DisplayName() const { return proto_.surname(); }
std::string FamilyCore::FullDisplayName() const { return DisplayName() + "家"; }

std::span<const RoleId> FamilyCore::MemberIds() const {
  // The span returned points into the record's own storage, so a later add or settling can
  // invalidate it; copy the ids before changing the membership.
  Settle();
  return {proto_.member_ids().data(), static_cast<std::size_t>(proto_.member_ids_size())};
}

namespace {

// An unknown id stays: only a dead person is sure never to be a living member again.
bool IsKnownDead(RoleId id) {
  const RoleBasic* role = RoleManager::Instance().GetRole(id);
  return role != nullptr && role->isDead();
}

}  // namespace

std::span<const RoleId> FamilyCore::LivingMemberIds() const {
  const std::uint64_t epoch = RoleManager::Instance().deathEpoch();
  if (!living_) {
    // With the leavers struck out first, the new list starts without them and `livingLeaving_` has
    // nothing to catch up on.
    Settle();
    living_.emplace();
    deadToCheck_.clear();
    for (const RoleId id : proto_.member_ids()) {
      const RoleBasic* role = RoleManager::Instance().GetRole(id);
      // An id without a role counts as living here, which keeps it within reach of
      // PurgeStaleMembers.
      if (role == nullptr || !role->isDead()) {
        living_->push_back(id);
      } else if (role->familyId() != Id()) {
        deadToCheck_.push_back(id);
      }
    }
    livingEpoch_ = epoch;
    return *living_;
  }
  if (livingLeaving_.empty() && livingEpoch_ == epoch) return *living_;
  const bool anyDied = livingEpoch_ != epoch;
  std::erase_if(*living_, [this, anyDied](RoleId id) {
    // Leaving is tested before death, so that someone who has both left and died is reported
    // neither as newly dead nor as one to check.
    if (!livingLeaving_.empty() && livingLeaving_.contains(id)) return true;
    if (!anyDied) return false;
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    if (role == nullptr || !role->isDead()) return false;
    if (newlyDead_) newlyDead_->push_back(id);
    if (role->familyId() != Id()) deadToCheck_.push_back(id);
    return true;
  });
  // Someone who died before an earlier walk and has left since is no longer in `living_`, so he
  // has to be taken out of the newly dead separately.
  if (newlyDead_ && !livingLeaving_.empty())
    std::erase_if(*newlyDead_, [this](RoleId id) { return livingLeaving_.contains(id); });
  livingLeaving_.clear();
  livingEpoch_ = epoch;
  return *living_;
}

std::vector<RoleId> FamilyCore::TakeLivingAndNewlyDeadIds() {
  if (!newlyDead_) {
    // Walked before `newlyDead_` exists, so that deaths up to now are not recorded: the whole list
    // returned below covers them, and the next call does not repeat them.
    LivingMemberIds();
    newlyDead_.emplace();
    const std::span<const RoleId> everyone = MemberIds();
    return {everyone.begin(), everyone.end()};
  }
  // This walk fills `newlyDead_`, so it must come before that is read. If 4, 6 and 8 were living
  // and 6 has died since the last call, the result is 4, 8, 6.
  const std::span<const RoleId> living = LivingMemberIds();
  std::vector<RoleId> ids(living.begin(), living.end());
  ids.insert(ids.end(), newlyDead_->begin(), newlyDead_->end());
  newlyDead_->clear();
  return ids;
}

std::vector<RoleId> FamilyCore::AliveMemberIds() const {
  std::vector<RoleId> ids;
  for (const RoleId id : LivingMemberIds()) {
    if (IsCurrentAliveMember(id)) ids.push_back(id);
  }
  return ids;
}

std::vector<RoleId> FamilyCore::ChildMemberIds() const {
  std::vector<RoleId> ids = AliveMemberIds();
  // The role needs no null test, because AliveMemberIds passes on only ids that the registry
  // knows.
  std::erase_if(ids, [](RoleId id) { return RoleManager::Instance().GetRole(id)->isAdult(); });
  return ids;
}

bool FamilyCore::IsCurrentAliveMember(RoleId roleId) const {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  return role != nullptr && !role->isDead() && role->familyId() == Id();
}

int FamilyCore::GetAliveMemberCount() const {
  if (!listedLiving_) {
    return static_cast<int>(
        std::ranges::count_if(LivingMemberIds(), [this](RoleId id) { return IsCurrentAliveMember(id); }));
  }
  // The member list keeps the dead for ever, so the clan's living are counted from the registry's index of them.
  const RoleList& living = RoleManager::Instance().GetAliveRolesOfFamily(Id());
  return static_cast<int>(
      std::ranges::count_if(living, [this](const RoleBasic* role) { return listedLiving_->contains(role->id()); }));
}

void FamilyCore::AddMember(RoleId roleId) {
  if (RoleManager::Instance().GetRole(roleId) == nullptr) {
    LogError("家族成员添加失败，角色id：{}不存在", roleId);
    return;
  }
  if (IsListed(roleId)) return;
  // Back after leaving: the old place goes first, so that the new one is last.
  if (leaving_.contains(roleId)) Settle();
  // The living list needs the same care: with 7 still waiting in `livingLeaving_`, a 7 put at the
  // end would be struck out again by the next walk.
  if (livingLeaving_.contains(roleId)) LivingMemberIds();
  proto_.add_member_ids(roleId);
  // The look-up above has built `living_`.
  if (!IsKnownDead(roleId)) {
    listedLiving_->insert(roleId);
    living_->push_back(roleId);
    return;
  }
  // He never enters `living_`, so no walk would report him to the next TakeLivingAndNewlyDeadIds.
  if (newlyDead_) newlyDead_->push_back(roleId);
  // A dead joiner is kept in sight of the tidy-up, since a later move may leave him behind.
  deadToCheck_.push_back(roleId);
}

void FamilyCore::RemoveMember(RoleId roleId) {
  if (!IsListed(roleId)) return;
  listedLiving_->erase(roleId);
  leaving_.insert(roleId);
  if (living_) livingLeaving_.insert(roleId);
  // He has already left, so the tidy-up must not find him again and count him as stale.
  std::erase(deadToCheck_, roleId);
}

void FamilyCore::Settle() const {
  if (leaving_.empty()) return;
  auto& ids = *proto_.mutable_member_ids();
  // The order of those who stay is kept: 5, 7, 9, 11 with 7 and 9 leaving becomes 5, 11.
  ids.erase(std::remove_if(ids.begin(), ids.end(), [this](RoleId id) { return leaving_.contains(id); }), ids.end());
  leaving_.clear();
}

int FamilyCore::PurgeStaleMembers() {
  const auto isStale = [this](RoleId id) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    return role == nullptr || role->familyId() != Id();
  };
  // Only the living and the dead in `deadToCheck_` can belong elsewhere; the list itself loses them at its next read.
  LivingMemberIds();
  std::vector<RoleId> stale;
  for (const RoleId id : *living_) {
    if (isStale(id)) stale.push_back(id);
  }
  for (const RoleId id : deadToCheck_) {
    if (isStale(id)) stale.push_back(id);
  }
  if (stale.empty()) return 0;
  const std::unordered_set<RoleId> gone(stale.begin(), stale.end());
  const auto isGone = [&gone](RoleId id) { return gone.contains(id); };
  std::erase_if(*living_, isGone);
  std::erase_if(deadToCheck_, isGone);
  if (newlyDead_) std::erase_if(*newlyDead_, isGone);
  for (const RoleId id : gone) {
    // `living_` has been cut above, so the ids wait only for the saved list and not in
    // `livingLeaving_` as well.
    leaving_.insert(id);
    if (listedLiving_) listedLiving_->erase(id);
  }
  return static_cast<int>(stale.size());
}

bool FamilyCore::IsListed(RoleId roleId) {
  if (!listedLiving_) {
    const std::span<const RoleId> living = LivingMemberIds();
    listedLiving_.emplace(living.begin(), living.end());
  }
  if (listedLiving_->contains(roleId)) return true;
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role != nullptr && !role->isDead()) return false;
  const auto& ids = proto_.member_ids();
  // A leaver stands in the saved list until Settle runs, so being found there is not enough.
  return !leaving_.contains(roleId) && std::ranges::find(ids, roleId) != ids.end();
}

}  // namespace qelmara

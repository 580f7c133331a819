/*
 * Keeps each player family member's branch id in step with the branch records in the family's
 * estate. A role carries only the id; the record holds the branch's kind and loyalty. The On
 * methods take in changes of family, genealogy, life and leadership, then assign or clear ids,
 * drop records left empty and refresh key roles. MigrateOrEnsurePlayerFactions brings the whole
 * family into the same state in one pass. Most changes to records are limited to a player family
 * with an estate, through BranchedFamily.
 */
#include "gameplay/branches/family_faction_helper.h"

#include "base/ranges.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/family_faction_events.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/family_faction_member_snapshot.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family.h"

namespace qelmara {
namespace {

// The game's enum and the message's enum are cast into each other here and in SetKind, so their
// numeric values must stay equal.
FamilyFactionKind KindOf(const msg::FamilyFactionEntry& entry) { return static_cast<FamilyFactionKind>(entry.kind()); }

void SetKind(msg::FamilyFactionEntry& entry, FamilyFactionKind kind) {
  entry.set_kind(static_cast<msg::FamilyFactionKind>(kind));
}

// Dereferences the estate unchecked: callers must first have made sure that the family has one.
auto& EntriesOf(Family& family) { return *family.Estate()->Assets().mutable_factions(); }

Family* PlayerFamily() { return FamilyManager::Instance().myFamily(); }

FamilyFactionKind KindOfMember(const RoleBasic* role) {
  // Outsiders get Unspecified, so they count as neither main house nor servant house, even if
  // their branch id matches one of the player's.
  if (role == nullptr || !FamilyFactionHelper::IsPlayerFamilyId(role->familyId()))
    return FamilyFactionKind::Unspecified;
  return FamilyFactionHelper::ResolveKind(role->factionId());
}

}  // namespace

int FamilyFactionHelper::GetOfficialFactionId(const Family* family) {
  family = OrPlayerFamily(family);
  return family != nullptr ? family->officialGenealogyId() : 0;
}

bool FamilyFactionHelper::IsPlayerFamilyId(FamilyId familyId) {
  // The id 0 means no family and must not match, even while there is no player family.
  return familyId != 0 && familyId == FamilyManager::Instance().myFamilyId();
}

const msg::FamilyFactionEntry* FamilyFactionHelper::GetFactionEntry(const Family* family, int factionId) {
  family = OrPlayerFamily(family);
  if (factionId == 0 || family == nullptr || !family->HasEstate()) return nullptr;
  return FindIf(family->Estate()->Assets().factions(),
                [&](const msg::FamilyFactionEntry& entry) { return entry.faction_id() == factionId; });
}

msg::FamilyFactionEntry* FamilyFactionHelper::GetFactionEntry(Family* family, int factionId) {
  // Reuses the const lookup. The pointer leads into the estate's list, so don't keep it across a
  // call that may erase records.
  return const_cast<msg::FamilyFactionEntry*>(GetFactionEntry(static_cast<const Family*>(family), factionId));
}

FamilyFactionKind FamilyFactionHelper::InferMainOrOuterKind(int factionId, int officialId) {
  // The check for 0 keeps a missing branch id from matching a missing official id.
  return factionId != 0 && factionId == officialId ? FamilyFactionKind::Main : FamilyFactionKind::Outer;
}

// A kind stored in the record wins; a missing record or an unspecified kind falls back on the ids.
// With an official id of 7 and no records, branch 7 resolves to Main and branch 9 to Outer.
FamilyFactionKind FamilyFactionHelper::ResolveKind(int factionId, const Family* family) {
  family = OrPlayerFamily(family);
  if (factionId == 0 || family == nullptr) return FamilyFactionKind::Unspecified;
  const auto* entry = GetFactionEntry(family, factionId);
  if (entry != nullptr && KindOf(*entry) != FamilyFactionKind::Unspecified) return KindOf(*entry);
  return InferMainOrOuterKind(factionId, family->officialGenealogyId());
}

bool FamilyFactionHelper::IsOuterFaction(int factionId, const Family* family) {
  return ResolveKind(factionId, family) == FamilyFactionKind::Outer;
}

bool FamilyFactionHelper::IsServantFaction(int factionId, const Family* family) {
  return ResolveKind(factionId, family) == FamilyFactionKind::Servant;
}

bool FamilyFactionHelper::IsMainHouseMember(const RoleBasic* role) {
  return KindOfMember(role) == FamilyFactionKind::Main;
}

bool FamilyFactionHelper::IsServantHouseMember(const RoleBasic* role) {
  return KindOfMember(role) == FamilyFactionKind::Servant;
}

// A living role's branch id comes before its genealogy id, so a partner follows the branch that
// the head is in now. Null or dead roles give 0.
int FamilyFactionHelper::PreferFactionId(const RoleBasic* role) {
  if (role == nullptr || role->isDead()) return 0;
  return role->factionId() != 0 ? role->factionId() : role->genealogyId();
}

// Works out the branch a role should be in, without changing it. A dominant primary partner's
// branch comes first, then the role's own genealogy, then the official branch. A role of genealogy
// 9 whose dominant partner is in branch 7 gets 7; if that partner is dead or not found, it gets 9.
int FamilyFactionHelper::ResolveFactionId(const RoleBasic* role) {
  const int officialId = GetOfficialFactionId();
  if (role == nullptr || officialId == 0) return 0;

  const msg::PartnerRecord* marriage = GenealogyRules::GetActivePrimaryPartner(role);
  if (marriage != nullptr && marriage->partner_tier() == msg::PartnerTier::PARTNER_TIER_DOMINANT) {
    if (const int headsId = PreferFactionId(RoleManager::Instance().GetRole(marriage->partner_id()))) return headsId;
  }
  return role->genealogyId() != 0 ? role->genealogyId() : officialId;
}

OrderedSet<int> FamilyFactionHelper::CollectEntryFactionIds(const Family* family) {
  OrderedSet<int> factionIds;
  family = BranchedFamily(family);
  if (family == nullptr) return factionIds;
  for (const msg::FamilyFactionEntry& entry : family->Estate()->Assets().factions()) {
    if (entry.faction_id() != 0) factionIds.insert(entry.faction_id());
  }
  return factionIds;
}

// Adds to the set without clearing it. Records and living members are both read, because a branch
// may have a record but no members, or members but no record yet.
void FamilyFactionHelper::CollectKnownFactionIds(const Family* family, OrderedSet<int>& factionIds) {
  family = BranchedFamily(family);
  if (family == nullptr) return;
  if (family->officialGenealogyId() != 0) factionIds.insert(family->officialGenealogyId());
  for (const int factionId : CollectEntryFactionIds(family)) factionIds.insert(factionId);
  for (const RoleId id : family->livingRoleList()) {
    const RoleBasic* member = RoleManager::Instance().GetAliveRole(id);
    if (member != nullptr && member->factionId() != 0) factionIds.insert(member->factionId());
  }
}

// Finds or creates a branch's record. The kind passed applies only to a new record: an existing
// one keeps its kind, or gets the inferred one if it had none. Gives null for a null family, one
// without an estate or an id of 0.
msg::FamilyFactionEntry* FamilyFactionHelper::EnsureFactionEntry(Family* family, int factionId,
                                                                 FamilyFactionKind kind) {
  if (family == nullptr || !family->HasEstate() || factionId == 0) return nullptr;
  const FamilyFactionKind inferred = InferMainOrOuterKind(factionId, family->officialGenealogyId());
  if (auto* entry = GetFactionEntry(family, factionId)) {
    if (KindOf(*entry) == FamilyFactionKind::Unspecified) SetKind(*entry, inferred);
    return entry;
  }

  msg::FamilyFactionEntry& entry = *EntriesOf(*family).Add();
  entry.set_faction_id(factionId);
  SetKind(entry, kind == FamilyFactionKind::Unspecified ? inferred : kind);
  // Only branches other than the main one start with the opening loyalty.
  if (KindOf(entry) != FamilyFactionKind::Main) entry.set_loyalty(GlobalDefines::族内势力_忠诚开局);
  return &entry;
}

void FamilyFactionHelper::AssignFaction(RoleBasic* role, int factionId) {
  Family* family = PlayerFamily();
  if (role == nullptr || factionId == 0 || family == nullptr || role->familyId() != family->familyId()) return;

  const int oldId = role->factionId();
  // The role moves before the old branch is counted, so that the last member's leaving is noticed.
  // When that member goes from 9 to 7, record 9 is erased and the refresh below touches only 7.
  role->SetFactionId(factionId);
  EnsureFactionEntry(family, factionId);
  if (oldId != factionId) TryRemoveEmptyExternalFaction(family, oldId, family->officialGenealogyId());
  RefreshTouchedFactions(family, {oldId, factionId});
}

void FamilyFactionHelper::AssignResolvedFaction(RoleBasic* role) {
  if (role == nullptr || role->isDead() || !IsPlayerFamilyId(role->familyId())) return;
  AssignFaction(role, ResolveFactionId(role));
}

void FamilyFactionHelper::ClearFaction(RoleBasic* role) {
  if (role == nullptr || role->factionId() == 0) return;
  const int oldId = role->factionId();
  role->SetFactionId(0);
  // The refresh comes before the removal here, while the old branch still has its record; the
  // removal then drops the record if nobody living is left.
  RefreshTouchedFactions(PlayerFamily(), {oldId});
  TryRemoveEmptyExternalFaction(PlayerFamily(), oldId, GetOfficialFactionId());
}

void FamilyFactionHelper::TryRemoveEmptyExternalFaction(Family* family, int factionId, int officialId) {
  family = BranchedFamily(family);
  // The official branch keeps its record even with no living members.
  if (family == nullptr || factionId == 0 || factionId == officialId) return;
  if (FamilyFactionMemberHelper::GetAliveCount(factionId, family) > 0) return;
  EraseIf(EntriesOf(*family), [&](const msg::FamilyFactionEntry& entry) { return entry.faction_id() == factionId; });
}

void FamilyFactionHelper::CleanupEmptyExternalFactions(Family* family) {
  family = BranchedFamily(family);
  if (family == nullptr) return;
  // One snapshot serves all the records, where TryRemoveEmptyExternalFaction counts the members of
  // a single branch.
  const auto snapshot = FamilyFactionMemberSnapshot::Create(family, {});
  EraseIf(EntriesOf(*family), [&](const msg::FamilyFactionEntry& entry) {
    return entry.faction_id() != family->officialGenealogyId() && snapshot.GetGroup(entry.faction_id()) == nullptr;
  });
}

void FamilyFactionHelper::BackfillUnspecifiedKinds(Family* family, int officialId) {
  family = BranchedFamily(family);
  if (family == nullptr) return;
  for (msg::FamilyFactionEntry& entry : EntriesOf(*family)) {
    if (entry.faction_id() == 0 || KindOf(entry) != FamilyFactionKind::Unspecified) continue;
    SetKind(entry, InferMainOrOuterKind(entry.faction_id(), officialId));
  }
}

void FamilyFactionHelper::RefreshTouchedFactions(Family* family, std::span<const int> factionIds) {
  family = BranchedFamily(family);
  if (family == nullptr) return;
  // The set drops repeated ids, so a role assigned to the branch it is already in causes one
  // refresh, not two.
  for (const int factionId : OrderedSet<int>(factionIds.begin(), factionIds.end())) {
    // Refreshing creates a record, which must not bring a removed branch back.
    if (factionId == family->officialGenealogyId() || GetFactionEntry(family, factionId) != nullptr) {
      FamilyFactionMemberHelper::RefreshKeyRoleIds(factionId, family);
    }
  }
}

// Turns an outer branch into a servant one, creating the record if needed, and succeeds again on a
// branch that is already a servant one. The official branch and any record of kind Main are
// refused.
bool FamilyFactionHelper::TryMarkAsServantFaction(int factionId, Family* family) {
  family = BranchedFamily(family);
  if (family == nullptr || factionId == family->officialGenealogyId()) return false;
  auto* entry = EnsureFactionEntry(family, factionId, FamilyFactionKind::Servant);
  if (entry == nullptr || KindOf(*entry) == FamilyFactionKind::Main) return false;
  SetKind(*entry, FamilyFactionKind::Servant);
  return true;
}

// Works only on an existing servant record and never creates one, so a second call returns false
// and publishes nothing.
bool FamilyFactionHelper::TryPromoteServantToOuter(int factionId, Family* family) {
  family = BranchedFamily(family);
  if (family == nullptr || factionId == family->officialGenealogyId()) return false;
  auto* entry = GetFactionEntry(family, factionId);
  if (entry == nullptr || KindOf(*entry) != FamilyFactionKind::Servant) return false;
  SetKind(*entry, FamilyFactionKind::Outer);
  // Published after the record is changed, so a handler that looks up the kind finds Outer.
  Publish(FamilyFactionKindChangedEvent{factionId, FamilyFactionKind::Servant, FamilyFactionKind::Outer});
  return true;
}

void FamilyFactionHelper::MigrateOrEnsurePlayerFactions() {
  Family* family = BranchedFamily(PlayerFamily());
  if (family == nullptr) return;

  family->PurgeStaleMembers();
  const int officialId = family->officialGenealogyId();
  EnsureFactionEntry(family, officialId, FamilyFactionKind::Main);
  for (const RoleId id : family->aliveRoleList()) {
    // The result is used without a null check, so the list must name only roles that exist.
    RoleBasic* member = RoleManager::Instance().GetRole(id);
    // A branch already assigned is kept and only given a record if it lacks one; members without a
    // branch get one worked out.
    if (member->factionId() != 0) {
      EnsureFactionEntry(family, member->factionId());
    } else {
      AssignResolvedFaction(member);
    }
  }
  BackfillUnspecifiedKinds(family, officialId);
  // Cleanup must wait for the loop above. Earlier, a branch whose members had no id yet would look
  // empty, and its record would be erased together with its loyalty.
  CleanupEmptyExternalFactions(family);
  FamilyFactionMemberHelper::RefreshAllKeyRoleIds(family);
}

// The role must already carry its new family id, since AssignResolvedFaction checks it. Joining is
// tested first, so a change that ends in the player's family assigns a branch and never clears it.
// Moves between two other families do nothing.
void FamilyFactionHelper::OnFamilyChanged(RoleBasic* role, FamilyId oldFamilyId, FamilyId newFamilyId) {
  if (IsPlayerFamilyId(newFamilyId)) {
    AssignResolvedFaction(role);
  } else if (IsPlayerFamilyId(oldFamilyId)) {
    ClearFaction(role);
  }
}

void FamilyFactionHelper::OnGenealogyChanged(RoleBasic* role) { AssignResolvedFaction(role); }

void FamilyFactionHelper::OnRoleDied(RoleBasic* role) { ClearFaction(role); }

void FamilyFactionHelper::OnPlayerLeaderChanged(const RoleBasic* newLeader) {
  Family* family = PlayerFamily();
  if (family == nullptr) return;
  // Falls back on the family's recorded leader when the new one is null or has no branch.
  if (newLeader == nullptr || newLeader->factionId() == 0) {
    newLeader = RoleManager::Instance().GetRole(family->leaderId());
  }
  // The official branch and the leader's are often the same and are then refreshed once.
  RefreshTouchedFactions(family, {family->officialGenealogyId(), newLeader != nullptr ? newLeader->factionId() : 0});
}

}  // namespace qelmara

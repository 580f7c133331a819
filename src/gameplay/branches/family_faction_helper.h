#pragma once

#include <span>

#include "base/ids.h"
#include "base/ordered.h"
#include "gameplay/branches/family_faction_kind.h"
#include "messages/fwd.h"

namespace qelmara {

class Family;
class RoleBasic;

// Who belongs to which branch of the player's family. A branch's id is that of a genealogy book, and the main house
// is the branch of the official one. No family means the player's; any person may be null.
class FamilyFactionHelper {
 public:
  static int GetOfficialFactionId(const Family* family = nullptr);
  static bool IsPlayerFamilyId(FamilyId familyId);
  // A branch can have members and no record yet.
  static const msg::FamilyFactionEntry* GetFactionEntry(const Family* family, int factionId);
  static msg::FamilyFactionEntry* GetFactionEntry(Family* family, int factionId);
  static FamilyFactionKind ResolveKind(int factionId, const Family* family = nullptr);
  static bool IsOuterFaction(int factionId, const Family* family = nullptr);
  static bool IsServantFaction(int factionId, const Family* family = nullptr);
  static bool IsMainHouseMember(const RoleBasic* role);
  static bool IsServantHouseMember(const RoleBasic* role);
  // The branch the person ought to be in: a spouse who married in follows the head of the couple.
  static int ResolveFactionId(const RoleBasic* role);
  // The ids of the records, in their order.
  static OrderedSet<int> CollectEntryFactionIds(const Family* family);
  // Adds the main house, the records, and then the branches that only living members name.
  static void CollectKnownFactionIds(const Family* family, OrderedSet<int>& factionIds);

  // The kind is for a new record only; left unspecified, it is inferred.
  static msg::FamilyFactionEntry* EnsureFactionEntry(Family* family, int factionId,
                                                     FamilyFactionKind kind = FamilyFactionKind::Unspecified);
  static void AssignResolvedFaction(RoleBasic* role);
  static void CleanupEmptyExternalFactions(Family* family = nullptr);
  // Chooses the key roles of each branch anew.
  static void RefreshTouchedFactions(Family* family, std::span<const int> factionIds);
  static void RefreshTouchedFactions(Family* family, std::initializer_list<int> factionIds) {
    RefreshTouchedFactions(family, std::span(factionIds.begin(), factionIds.size()));
  }
  static bool TryMarkAsServantFaction(int factionId, Family* family = nullptr);
  static bool TryPromoteServantToOuter(int factionId, Family* family = nullptr);
  // Completes the branches of a new world.
  static void MigrateOrEnsurePlayerFactions();

  // Each is called once the change is stored.
  static void OnFamilyChanged(RoleBasic* role, FamilyId oldFamilyId, FamilyId newFamilyId);
  static void OnGenealogyChanged(RoleBasic* role);
  static void OnRoleDied(RoleBasic* role);
  static void OnPlayerLeaderChanged(const RoleBasic* newLeader);

 private:
  static FamilyFactionKind InferMainOrOuterKind(int factionId, int officialId);
  static int PreferFactionId(const RoleBasic* role);
  static void AssignFaction(RoleBasic* role, int factionId);
  static void ClearFaction(RoleBasic* role);
  static void TryRemoveEmptyExternalFaction(Family* family, int factionId, int officialId);
  static void BackfillUnspecifiedKinds(Family* family, int officialId);
};

}  // namespace qelmara

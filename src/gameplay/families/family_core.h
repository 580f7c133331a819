#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/ids.h"
#include "gameplay/families/family_kind.h"
#include "messages/fwd.h"

namespace qelmara {

// A clan's identity and member list, kept in its saved record.
class FamilyCore {
 public:
  explicit FamilyCore(msg::FamilyInfo& proto) : proto_(proto) {}

  FamilyId Id() const;
  FamilyKind Kind() const;
  void SetKind(FamilyKind kind);
  int OfficialGenealogyId() const;
  RoleId LeaderId() const;
  void SetLeaderId(RoleId roleId);
  const std::string& DisplayName() const;
  std::string FullDisplayName() const;

  std::span<const RoleId> MemberIds() const;
  // The members not dead, in the member list's order, with those who belong elsewhere now but are still listed.
  std::span<const RoleId> LivingMemberIds() const;
  std::vector<RoleId> AliveMemberIds() const;
  // The living members and whoever listed has died since the last call: what a clearing of the year must reach, since
  // only they can have changed. The first call, and the first after a load, gives the whole list.
  std::vector<RoleId> TakeLivingAndNewlyDeadIds();
  std::vector<RoleId> ChildMemberIds() const;
  bool IsCurrentAliveMember(RoleId roleId) const;
  int GetAliveMemberCount() const;

  void AddMember(RoleId roleId);
  void RemoveMember(RoleId roleId);
  // Drops unknown people and those who now belong elsewhere; the clan's own dead stay.
  int PurgeStaleMembers();

  // Writes the removals still waiting into the saved list; reading the list does it too.
  void Settle() const;

 private:
  // Whether the id is in the saved list, leavers apart.
  bool IsListed(RoleId roleId);

  msg::FamilyInfo& proto_;
  // Those listed who were not dead as they came into it, for look-ups; built on the first change from `living_`, so
  // that a load puts none of the dead in it. Nobody comes back from death, so a living person not in it is not
  // listed; only a dead one, who seldom joins or leaves, is looked for in the list itself.
  std::optional<std::unordered_set<RoleId>> listedLiving_;
  // Gone from the look-ups but not yet from the saved list: a year of weddings then walks the list once, not once each.
  mutable std::unordered_set<RoleId> leaving_;
  // The saved list without the dead, in its order, so that a walk of the living passes no dead. Built at the first
  // walk, so that a load walks no family's dead; nobody comes back from death, so a walk drops whoever has died.
  mutable std::optional<std::vector<RoleId>> living_;
  // The registry's death epoch when `living_` was last looked through, so that a walk in a year without a death
  // looks nobody up.
  mutable std::uint64_t livingEpoch_ = 0;
  // Gone from the look-ups but not yet from `living_`, so that a leaver costs the next walk of the living, not one of
  // the saved list with its dead.
  mutable std::unordered_set<RoleId> livingLeaving_;
  // Dropped from `living_` since the last TakeLivingAndNewlyDeadIds; kept only once that has been asked for.
  mutable std::optional<std::vector<RoleId>> newlyDead_;
  // The listed dead who may belong elsewhere: those found so as `living_` is built or drops them, and every dead
  // joiner, whom a later move may leave behind. A tidy-up looks at them and at `living_`, never at the other dead.
  mutable std::vector<RoleId> deadToCheck_;
};

}  // namespace qelmara

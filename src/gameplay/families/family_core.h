#pragma once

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
  std::vector<RoleId> AliveMemberIds() const;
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
  const std::unordered_set<RoleId>& MemberSet();

  msg::FamilyInfo& proto_;
  // The saved list, for look-ups; built on the first addition, since a family of the dead is long.
  std::optional<std::unordered_set<RoleId>> memberSet_;
  // Gone from the set but not yet from the saved list: a year of weddings then walks the list once, not once each.
  mutable std::unordered_set<RoleId> leaving_;
};

}  // namespace qelmara

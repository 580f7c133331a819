#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/ids.h"
#include "gameplay/roles/role_types.h"
#include "messages/role.h"

namespace qelmara {

// The read-only rules of marriage and descent. Any person may be null.
class GenealogyRules {
 public:
  // Oneself, one's parents and one's grandparents.
  static constexpr int CloseKinAncestorDepth = 2;
  // Oneself and two parents to each ancestor above, down to that depth.
  static constexpr int MaxCloseKinAncestors = (2 << CloseKinAncestorDepth) - 1;
  static constexpr const char* CloseKinForbiddenTip = "近亲不可结亲";

  // A tier is the partner's standing, as the owner of the record sees it.
  static bool IsPrimaryTier(msg::PartnerTier tier);
  static msg::PartnerTier ResolvePartnerTierForPrimaryMarriage(const RoleBasic* role, MarriageForm form);
  static msg::PartnerTier ResolvePartnerTierForPrimaryMarriage(bool isMale, MarriageForm form);
  // The newest open marriage, whether or not the partner lives.
  static const msg::PartnerRecord* GetActivePrimaryPartner(const RoleBasic* role);
  static MarriageForm DeriveMarriageForm(const RoleBasic* role);
  static MarriageForm DeriveMarriageForm(bool isMale, msg::PartnerTier tier);
  static MarriageForm GetActivePrimaryMarriageForm(const RoleBasic* mother, const RoleBasic* father);
  static bool IsUxorilocalPartyInPrimaryMarriage(const RoleBasic* role);

  // A child follows the father when he took a wife, and the mother otherwise.
  static FamilyId ResolveChildSocialFamilyId(const RoleBasic* father, const RoleBasic* mother, MarriageForm form);
  static int ResolveChildGenealogyId(const RoleBasic* father, const RoleBasic* mother, MarriageForm form);
  static std::string ResolveChildSurname(const RoleBasic* father, const RoleBasic* mother, MarriageForm form);
  static RoleId ResolveBornFromId(const RoleBasic* father, const RoleBasic* mother, MarriageForm form);

  static bool HasActiveSidePartnerRecord(const RoleBasic* master, RoleId subjectId);
  static bool HasAnyActiveSidePartner(const RoleBasic* role);
  static bool CanTakeSidePartner(const RoleBasic* role);
  static bool IsSidePartnerTabBlockedByPrimaryMarriage(const RoleBasic* role);

  // Close kin share a nominal ancestor; ties of blood alone do not count. True for a missing person.
  static bool IsCloseKinForbidden(const RoleBasic* a, const RoleBasic* b);
  // The ancestors that the close-kin test compares, oneself first. Good until the cache is next cleared or changed.
  static std::span<const RoleId> CloseKinAncestors(const RoleBasic& role);
  static void ClearCloseKinAncestorCache();
  static void InvalidateCloseKinAncestorCacheSubtree(const RoleBasic* root);
};

}  // namespace qelmara

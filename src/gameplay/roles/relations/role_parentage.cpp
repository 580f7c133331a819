/*
 * Keeps a role's list of children, its parent ids and its place in a genealogy. Each method writes
 * only one side of a tie: AddSon and RemoveSon leave the child's parent ids alone, and clearing a
 * parent id leaves that parent's list alone. A caller must therefore change both sides, as
 * LinkParents does.
 */
#include <algorithm>

#include "base/ranges.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

std::span<const RoleId> RoleBasic::sonIdList() const { return AsSpan(mainInfo_->genealogy().son_list()); }

bool RoleBasic::HasChildren() const {
  // Only living children count, so this can be false while the list is not empty.
  return std::ranges::any_of(sonIdList(),
                             [](RoleId id) { return RoleManager::Instance().GetAliveRole(id) != nullptr; });
}

// Daughters are listed here too, since LinkParents adds a child without asking its sex.
void RoleBasic::AddSon(RoleId sonId) {
  if (!Contains(sonIdList(), sonId)) RoleInfoExtensions::EnsureGenealogy(*mainInfo_).add_son_list(sonId);
}

void RoleBasic::RemoveSon(RoleId sonId) {
  auto& ids = *RoleInfoExtensions::EnsureGenealogy(*mainInfo_).mutable_son_list();
  // Removing the first match is enough, because AddSon lets an id in only once.
  const auto found = std::find(ids.begin(), ids.end(), sonId);
  if (found != ids.end()) ids.erase(found);
}

void RoleBasic::ClearFatherId() {
  RoleInfoExtensions::EnsureGenealogy(*mainInfo_).clear_father_id();
  // Descendants reach their ancestors through this role, so their caches must go as well.
  GenealogyRules::InvalidateCloseKinAncestorCacheSubtree(this);
}

void RoleBasic::ClearMotherId() {
  RoleInfoExtensions::EnsureGenealogy(*mainInfo_).clear_mother_id();
  GenealogyRules::InvalidateCloseKinAncestorCacheSubtree(this);
}

bool RoleBasic::IsInGenealogyOf(int viewGenealogyId) const {
  // Without the test for 0, two people with no genealogy would seem to share one.
  return viewGenealogyId != 0 && viewGenealogyId == genealogyId();
}

RoleBasic* RoleBasic::TryGetGenealogyParent(int viewGenealogyId) const {
  // The father is tried first and wins when both parents are in the genealogy.
  for (const RoleId parentId : {fatherId(), motherId()}) {
    RoleBasic* parent = RoleManager::Instance().GetRole(parentId);
    if (parent != nullptr && parent->IsInGenealogyOf(viewGenealogyId)) return parent;
  }
  return nullptr;
}

void RoleBasic::SetGenealogy(int targetGenealogyId, msg::GenealogyLegitimacy legitimacy) {
  msg::RoleIdentity& identity = RoleInfoExtensions::EnsureIdentity(*mainInfo_);
  identity.set_genealogy_id(targetGenealogyId);
  identity.set_genealogy_legitimacy(legitimacy);
  FamilyFactionHelper::OnGenealogyChanged(this);
}

}  // namespace qelmara

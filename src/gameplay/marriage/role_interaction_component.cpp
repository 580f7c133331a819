/*
 * Answers every query alike: it passes the same text to Unbuilt and then returns the empty value
 * of its type, so a caller gets no handler, nothing visible or grayed, no tip and nothing started,
 * whatever the arguments.
 */
#include "gameplay/marriage/role_interaction_component.h"

#include "base/unbuilt.h"

namespace qelmara {

IRoleInteractionHandler* RoleInteractionComponent::GetHandler(int) const {
  Unbuilt("the role interaction handlers");
  return nullptr;
}

bool RoleInteractionComponent::HasAnyVisibleMoreInteraction(const RoleBasic*, const RoleBasic*) const {
  Unbuilt("the role interaction handlers");
  return false;
}

bool RoleInteractionComponent::IsInteractionGrayed(const RoleBasic*, int) const {
  Unbuilt("the role interaction handlers");
  return false;
}

std::string RoleInteractionComponent::TryGetClickBlockTip(const RoleBasic*, const RoleBasic*, int) const {
  Unbuilt("the role interaction handlers");
  return {};
}

bool RoleInteractionComponent::TryExecute(RoleBasic*, RoleBasic*, int, const RoleInteractionExecuteContext&) {
  Unbuilt("the role interaction handlers");
  return false;
}

}  // namespace qelmara

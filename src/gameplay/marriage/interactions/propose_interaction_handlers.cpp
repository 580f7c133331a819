/*
 * Answers both family queries by calling Unbuilt with the interaction's name, with a
 * default-constructed query as the return value and the arguments unread.
 */
#include "gameplay/marriage/interactions/propose_interaction_handlers.h"

#include "base/unbuilt.h"

namespace qelmara {

RoleListQueryParam ProposeMarriageInteractionHandler::BuildMyFamilyProposeQuery(const RoleBasic&) {
  Unbuilt("the proposal interaction");
  return {};
}

RoleListQueryParam TakeConcubineInteractionHandlerBase::BuildMyFamilyConcubineQuery(const RoleBasic&, bool) {
  Unbuilt("the concubine interactions");
  return {};
}

}  // namespace qelmara

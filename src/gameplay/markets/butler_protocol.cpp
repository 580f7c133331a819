/*
 * Each butler command here calls Unbuilt with a feature label and changes nothing itself, so the
 * commands do not depend on one another's order.
 */
#include "gameplay/markets/butler_protocol.h"

#include "base/unbuilt.h"

namespace qelmara {

void ButlerProtocol::ClearFocusTrainHeldByRole(RoleId) { Unbuilt("focus training"); }

void ButlerProtocol::ClearSocialTrainHeldByRole(RoleId) { Unbuilt("social training"); }

void ButlerProtocol::ClearHomeRestHeldByRole(RoleId) { Unbuilt("home rest"); }

void ButlerProtocol::RemoveRequestsHeldByRole(RoleId) { Unbuilt("petitions"); }

// The settled cost is zero, matching ButlerManager::GetHomeRestTotalAnnualCost.
int ButlerProtocol::SettleHomeRestAnnualCost() {
  Unbuilt("home rest");
  return 0;
}

// Returns false for any role, with or without replacement, so callers must handle a refusal.
bool ButlerProtocol::TryAddHomeRest(RoleId, bool) {
  Unbuilt("home rest");
  return false;
}

void ButlerProtocol::TryRegisterOuterMarriageBless(RoleId, MarriageForm) { Unbuilt("petitions"); }

void ButlerProtocol::TryFulfillOuterMarriageSilent(RoleId) { Unbuilt("petitions"); }

void ButlerProtocol::SettlePendingNoneActionRequests() { Unbuilt("petitions"); }

void ButlerProtocol::ClearAllRequests() { Unbuilt("petitions"); }

void ButlerProtocol::RollAndRegisterSocialTrainPetitions() { Unbuilt("petitions"); }

}  // namespace qelmara

#include "gameplay/markets/butler_protocol.h"

#include "base/unbuilt.h"

namespace qelmara {

void ButlerProtocol::ClearFocusTrainHeldByRole(RoleId) { Unbuilt("focus training"); }

void ButlerProtocol::ClearSocialTrainHeldByRole(RoleId) { Unbuilt("social training"); }

void ButlerProtocol::ClearHomeRestHeldByRole(RoleId) { Unbuilt("home rest"); }

void ButlerProtocol::RemoveRequestsHeldByRole(RoleId) { Unbuilt("petitions"); }

int ButlerProtocol::SettleHomeRestAnnualCost() {
  Unbuilt("home rest");
  return 0;
}

}  // namespace qelmara

/*
 * Each household post command only calls Unbuilt, ignores its argument and changes no roster or
 * role itself.
 */
#include "gameplay/branches/domestic_staff_protocol.h"

#include "base/unbuilt.h"

namespace qelmara {

void DomesticStaffProtocol::ClearHeldByRole(RoleId) { Unbuilt("household posts"); }

void DomesticStaffProtocol::ClearButlerIfLeader(Family*) { Unbuilt("household posts"); }

void DomesticStaffProtocol::SyncAllRosters(Family*) { Unbuilt("household posts"); }

}  // namespace qelmara

#include "gameplay/rival_clans/family_annexation_protocol.h"

#include "base/unbuilt.h"

namespace qelmara {

FamilyAnnexationProtocol::Result FamilyAnnexationProtocol::TryAnnex(FamilyId, FamilyId, bool, bool, std::optional<int>,
                                                                    const RoleBasic*) {
  Unbuilt("annexation");
  return {};
}

bool FamilyAnnexationProtocol::MeetAnnexAcceptCond(const Family*, std::string&) {
  Unbuilt("annexation");
  return false;
}

}  // namespace qelmara

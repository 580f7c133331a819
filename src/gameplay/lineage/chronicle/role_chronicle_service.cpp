#include "gameplay/lineage/chronicle/role_chronicle_service.h"

#include "base/unbuilt.h"

namespace qelmara {

void RoleChronicleService::PushRelationBidirectional(RoleId, RoleId, cfg::RoleChronicleType, int) {
  Unbuilt("life chronicle");
}

void RoleChronicleService::PushAdoptBabyBidirectional(RoleId, RoleId) { Unbuilt("life chronicle"); }

void RoleChronicleService::PushTemperament(RoleId, int, int) { Unbuilt("life chronicle"); }

void RoleChronicleService::PushFortunePick(RoleId, int, int, int) { Unbuilt("life chronicles"); }

}  // namespace qelmara

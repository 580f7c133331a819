#pragma once

#include "base/ids.h"
#include "config/enums/role_chronicle_type.h"

namespace qelmara {

// The only writer of life chronicles.
class RoleChronicleService {
 public:
  static void PushRelationBidirectional(RoleId roleIdA, RoleId roleIdB, cfg::RoleChronicleType type, int op);
  static void PushAdoptBabyBidirectional(RoleId adopterId, RoleId childId);
  static void PushTemperament(RoleId roleId, int traitId, int source);
  static void PushFortunePick(RoleId roleId, int fortunePickId, int variant, int traitId);
};

}  // namespace qelmara

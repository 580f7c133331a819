#pragma once

#include "gameplay/roles/role_types.h"

namespace qelmara {

class RoleBasic;

// Turns at most one lineal wedding of a year into a story. Each year's pass has a trigger of its own.
class NpcWeddingEventTrigger {
 public:
  static constexpr int TriggerChancePercent = 10;

  // True when the event has taken the wedding over.
  bool TryDeferLinealTakeWifeWedding(const RoleBasic& initiator, const RoleBasic& partner, MarriageForm form);

 private:
  bool triggeredThisYear_ = false;
};

}  // namespace qelmara

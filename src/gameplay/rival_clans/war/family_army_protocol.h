#pragma once

#include "core/refusal.h"

namespace qelmara {

class Family;

// The player's commands on troops.
class FamilyArmyProtocol {
 public:
  // Why the clan's troops need no filling.
  static Refusal QuickFillRefusal(const Family* family);
  // Pays yuanbao to fill the player's troops to the cap at once.
  static bool TryQuickFillWithYuanbao(Family* family);
};

}  // namespace qelmara

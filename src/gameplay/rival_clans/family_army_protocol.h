#pragma once

namespace qelmara {

class Family;

// The player's commands on troops.
class FamilyArmyProtocol {
 public:
  // Pays yuanbao to fill the player's troops to the cap at once.
  static bool TryQuickFillWithYuanbao(Family* family);
};

}  // namespace qelmara

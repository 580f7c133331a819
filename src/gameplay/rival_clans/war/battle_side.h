#pragma once

#include <string>

#include "base/ids.h"

namespace qelmara {

class RoleBasic;

// An officer of a battle, kept by id: the person may die before the battle is fought.
class BattleOfficer {
 public:
  BattleOfficer() = default;
  static BattleOfficer Empty() { return {}; }
  static BattleOfficer FromRole(RoleId roleId) {
    BattleOfficer officer;
    officer.roleId = roleId;
    return officer;
  }

  // Only a living person.
  RoleBasic* GetRole() const;
  int Get射() const;
  int Get御() const;
  std::string GetDisplayName(const std::string& fallback) const;
  // The dead fight as no one.
  void ValidateOrClear();

  RoleId roleId = 0;
};

// One side of a battle as both the simulation and the battle screen see it.
struct BattleSide {
  std::string factionName;
  int troopCount = 0;
  // The vanguard's archery decides the opening duel; the general's charioteering drives the melee.
  BattleOfficer vanguard;
  BattleOfficer general;
};

}  // namespace qelmara

#pragma once

#include <vector>

#include "base/ids.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

// How a couple belong to each other.
enum class ConceptionBond { Primary = 0, Side = 1, SecretLover = 2 };

// Starts the pregnancies of the year. Each woman rolls once, however many men might be the father.
class RoleConceptionComponent {
 public:
  void GameTurnStart(const RoleList& aliveRoles);

  static bool CanMotherConceive(const RoleBasic* mother);
  // A secret lover's child is put down to the mother's husband, if she has one.
  static void ApplyConception(RoleBasic& mother, RoleId realFatherId, ConceptionBond bond);
  static std::vector<RoleId>& conceptionList();

  // The player's main house against the household that its level keeps; a cap of 0 when the level keeps none.
  // birthPercent is the share of the full rate of conception that its mothers keep at that fill.
  struct HouseholdFill {
    int living = 0;
    int cap = 0;
    int birthPercent = 100;
  };
  static HouseholdFill PlayerMainHouseFill();
  // The births that this year's conceptions are likely to bring the main house: each of its mothers' chances summed,
  // with the house's room. It draws nothing.
  static float PlayerMainHouseLikelyBirths();
};

}  // namespace qelmara

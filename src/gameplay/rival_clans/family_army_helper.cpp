/*
 * Each method calls Unbuilt with "troops", and the queries then give 0 or false. The clan pointer
 * is not read, so null is accepted.
 */
#include "gameplay/rival_clans/family_army_helper.h"

#include "base/unbuilt.h"

namespace qelmara {

void FamilyArmyHelper::EnsureInitializedToCapIfEmpty(Family*) { Unbuilt("troops"); }

int FamilyArmyHelper::GetTroopCount(const Family*) {
  Unbuilt("troops");
  return 0;
}

int FamilyArmyHelper::GetTroopCap(const Family*) {
  Unbuilt("troops");
  return 0;
}

int FamilyArmyHelper::GetRecoverPercent(const Family*) {
  Unbuilt("troops");
  return 0;
}

bool FamilyArmyHelper::IsTroopFull(const Family*) {
  Unbuilt("troops");
  return false;
}

}  // namespace qelmara

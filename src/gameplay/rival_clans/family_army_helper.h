#pragma once

namespace qelmara {

class Family;

// The rules of a clan's troops.
class FamilyArmyHelper {
 public:
  static void EnsureInitializedToCapIfEmpty(Family* family);
  static int GetTroopCount(const Family* family);
  static int GetTroopCap(const Family* family);
  static int GetRecoverPercent(const Family* family);
  static bool IsTroopFull(const Family* family);
};

}  // namespace qelmara

#pragma once

namespace qelmara {

class Family;

// The rules of a clan's troops. Only a landed clan keeps an army.
class FamilyArmyHelper {
 public:
  static constexpr int PlayerBaseTroopCap = 100;
  static constexpr int PlayerBaseRecoverPercent = 10;
  static constexpr int NpcRecoverPercentOfCap = 15;

  static int GetTroopCount(const Family* family);
  // Stores the count floored at 0 and gives it back.
  static int SetTroopCount(Family* family, int count);
  static int GetTroopCap(const Family* family);
  static int GetRecoverPercent(const Family* family);
  static void EnsureInitializedToCapIfEmpty(Family* family);
  // True for a clan without land, which has nothing to fill.
  static bool IsTroopFull(const Family* family);
  static bool FillTroopToCap(Family* family);
  // Gives the change of the count.
  static int ApplyAnnualRecovery(Family* family);
};

}  // namespace qelmara

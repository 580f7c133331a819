#pragma once

#include <array>
#include <vector>

#include "base/ids.h"

namespace qelmara {

class Family;

// The rules of vassal clans: who serves the player, and what they pay each year.
class FamilyVassalHelper {
 public:
  // A vassal war may only target a clan this small.
  static constexpr int VassalWarMaxPlots = 3;
  // Copper a year by the vassal's family level id.
  static constexpr std::array<int, 8> TributeByLevelId{0, 500, 1000, 2000, 3500, 5000, 8000, 12000};

  static void MakePlayerVassal(Family* npc);
  static bool IsVassalOfPlayer(const Family* family);
  static bool IsAdjacentToPlayer(const Family* npc);
  static int GetPlotCount(const Family* family);
  static int GetAnnualTributeCopper(const Family* vassal);
  // In the registry's order.
  static std::vector<Family*> CollectPlayerVassals();
  // Gives the total paid.
  static int SettleAnnualTributeToPlayer();

 private:
  static FamilyId GetSuzerainFamilyId(const Family* family);
  static void SetSuzerain(Family* vassal, FamilyId suzerainFamilyId);
};

}  // namespace qelmara

#pragma once

#include "gameplay/items/item_counts.h"

namespace qelmara {

// The commands of the family's shrine.
class FamilyEnshrineProtocol {
 public:
  static bool IsManifesting(int godId);
  static bool IsSpecialActive(int specialId);
  // What the worshipped god asks of the household this year.
  static ItemCounts CollectYearlyOfferHouseholdDemand();
  // The Nian calamity has reached 100.
  static bool IsNianProgressFull();
  // The worshipped spirit has gathered enough to manifest.
  static bool NeedShowCanManifestRedDot();
  // The Nian calamity, from 0 to 100.
  static int GetNianProgress();
  // Clamps, and gives the new value.
  static int GmSetNianProgress(int progress);
};

}  // namespace qelmara

#pragma once

#include <vector>

#include "base/ids.h"

namespace qelmara {

class Family;

// Who waits for each ceremony of the year.
struct FamilyNews {
  std::vector<RoleId> mothers;   // With child, unblessed.
  std::vector<RoleId> newborns;  // Each of their own mother.
  std::vector<RoleId> infants;   // A year old, unpicked.
  std::vector<RoleId> youths;    // Fifteen, with a school trait.
  std::vector<RoleId> dead;      // Unburied.
};

// Adds `perKind` named, painted people for each ceremony to the clan, and lists them as the year's rules do.
FamilyNews AddFamilyNews(Family& clan, int perKind = 4);
// A second baby of the same mother, in the same year.
RoleId AddTwin(RoleId newbornId, const char* name);
// A burial of an earlier year, which raised its tombstone.
void BuryLongAgo(RoleId deadId, int funeralLevel);
// A few lines of the kind that any year's brief has.
void AddBriefLines();

}  // namespace qelmara

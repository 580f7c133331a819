#pragma once

#include "base/ids.h"

namespace qelmara::cfg {
struct ScienceTree;
}  // namespace qelmara::cfg

namespace qelmara {

// The commands on research: spending points, and buying and filling the researcher seats.
class ScienceProtocol {
 public:
  static bool TryResearch(int techId);
  static void ModifyResearchPoints(int delta);
  // Returns the income.
  static int GrantAnnualResearchPoints();

  static bool TryUnlockResearcherSlot(int seat);
  // Releases the person from any other duty first.
  static bool AppointResearcher(int seat, RoleId roleId);
  static void ClearResearcherHeldByRole(RoleId roleId);
  static bool ClearResearcher(int seat);
  // A new game gives the seat holders their duty and takes it from anyone else.
  static void SyncResearcherFlagsFromProgress();

 private:
  static void ApplyLevelEffect(const cfg::ScienceTree& row, int newLevel);
  static void ApplyBuildingUnlock(int techId);
};

}  // namespace qelmara

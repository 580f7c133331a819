#pragma once

#include "base/ids.h"
#include "gameplay/families/succession/succession_presenter.h"
#include "messages/fwd.h"

namespace qelmara {

class Family;
class RoleBasic;

// The two ends of a rival clan whose main line has died out. Each answers what to announce.
class DynastyChange {
 public:
  // A living member from outside the main line founds a new clan on the old estate.
  static TheClanChangeUIParam ExecutePathB(Family& oldFamily, RoleBasic& newLeader);
  // Nobody is left: the clan's buildings go and its land lies open.
  static TheClanFellUIParam ExecutePathC(Family& family);

  // The first colour that no standing clan uses, or the first of all.
  static int PickUnusedBorderColor();
  // Draws a new clan's portrait into the record, then its tradition, whose id is the answer.
  static int ApplyRandomNpcPresentation(msg::NpcFamilyInfo& npc);
  // Part of the landscape, which outlasts its owners.
  static bool IsPersistentWorldBuild(BuildUnitId unitId);
};

}  // namespace qelmara

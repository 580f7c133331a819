#pragma once

#include "config/enums/family_behavior.h"
#include "gameplay/rival_clans/development/npc_clan_build_actions.h"

namespace qelmara {

class Family;

// Each year a rival clan is credited its budget, keeps or chooses an aim, and pays for one attempt at it once its
// reserve covers the cost.
class NpcClanDevelopmentPass {
 public:
  static void Run();
  static void InitAspirationIfNeeded(Family* clan);
  // Never affordable for a behaviour without a row.
  static int GetBehaviorCost(const Family* clan, cfg::FamilyBehavior behavior);

 private:
  static void ProcessFamily(Family* clan);
  // True when the reserve was spent, whatever came of it.
  static bool ExecutePaidAttempt(Family* clan, cfg::FamilyBehavior behavior);

  static void ResolveAspiration(Family* clan);
  static void RerollAspiration(Family* clan);
  static bool TryPickWeightedFeasibleBehavior(NpcClanBuildActions::Survey& survey, cfg::FamilyBehavior& behavior);
  static bool CanAffordBehavior(const Family* clan, cfg::FamilyBehavior behavior);
  static void TryExecuteAnnualAttempt(Family* clan);
  static bool ExecuteAction(Family* clan, ActionTarget& target);
  static void PushChronicle(Family* clan, const ActionTarget& target, bool success);
  static void TryAddPlayerHostileBrief(const Family* actor, const ActionTarget& target, bool success);
};

}  // namespace qelmara

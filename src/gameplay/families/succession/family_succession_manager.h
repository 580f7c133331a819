#pragma once

#include "base/ids.h"
#include "gameplay/families/succession/heir_rules.h"

namespace qelmara {

class ISuccessionPresenter;

// Settles who leads a clan after its leader's death, or how the clan ends. A rival clan is settled
// on the spot. The player is asked, once the year's advance is over, until there is an answer.
class FamilySuccessionManager {
 public:
  // Null runs without screens.
  static void SetPresenter(ISuccessionPresenter* presenter);
  // The annexation shows its merge screen through the same screens.
  static ISuccessionPresenter* Presenter();
  // Forgets an open question; for a load or a new game.
  static void Reset();

  // Can destroy any clan, the player's included, and found another.
  static void OnRoleDied(const RoleBasic* role);
  // The sweep after each turn's transition: it settles every clan still without its leader.
  static void OnCloudEndExpend() { ProcessAllPending(); }
  static void ProcessPendingPlayerSuccession();

  // From the notice of the leader's death until the player has picked an heir.
  static bool IsPlayerSuccessionInProgress();
  static PresumptiveHeirResult FindPresumptiveHeir(const Family* family) {
    return HeirRules::FindPresumptiveHeir(family);
  }

  // For the developer console.
  static bool ForceAnnexation(FamilyId absorbedFamilyId, FamilyId receiverFamilyId);
  static bool ForceDynastyChange(RoleId newLeaderRoleId);

 private:
  static void ProcessSuccession(Family& family);
  static void ProcessAllPending();
  static bool IsLeaderDead(const Family& family);
};

}  // namespace qelmara

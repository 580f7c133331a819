#pragma once

#include <vector>

#include "base/ids.h"

namespace qelmara {

class Family;

// Once a year a rested, armed rival clan may turn on a land neighbour. An attack on the player comes as a narrative
// event that starts the war; one on another rival clan is fought at once.
class NeighborInvasionWarPass {
 public:
  // How many troops fewer than the player an attacker may have and still invade.
  static constexpr int TroopAdvantageSlack = 200;

  static void Run();
  static void WithdrawFallenInvasions();

 private:
  static bool TryPickTarget(const Family* attacker, Family* myFamily, Family*& target);
  static bool IsValidTarget(const Family* attacker, const Family* target);
  static void TryDeclareOnPlayer(Family* attacker, const Family* player);
  static float GetBorderWarIntentProb(int grace);
  static bool HasPendingSuddenForFamily(FamilyId familyId);
  static void ResolveNpcVsNpcBattle(Family* attacker, Family* defender);
  static bool CanAttackerAct(const Family* clan);
  static void TryDeclareOnNpc(Family* attacker, Family* defender);
  static std::vector<Family*>& CandidateBuffer();
};

}  // namespace qelmara

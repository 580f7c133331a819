#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gameplay/rival_clans/war/battle_side.h"

namespace qelmara {

enum class BattleReportPhase { Vanguard = 1, Melee = 2, VanguardTie = 3 };
enum class BattleOutcome { BWin = 0, AWin = 1, Draw = 2 };
// The battle screen's state.
enum class BattleState { Prepare = 0, Fighting = 1, Finished = 2 };

// The result texts speak for side B, the player's side in a war.
struct BattleResult {
  BattleOutcome outcome = BattleOutcome::Draw;
  int troopARemain = 0;
  int troopBRemain = 0;
  std::string resultText;
};

struct BattleInput {
  BattleSide sideA;
  BattleSide sideB;
  bool sideBFirst = true;
  // For the caller; the simulator never calls it.
  std::function<void(const BattleResult&)> onFinished;
};

// One strike, for playback.
struct BattleStrikeEvent {
  BattleReportPhase reportPhase = BattleReportPhase::Melee;
  int meleeRound = 0;  // 0 in the vanguard phase
  bool attackerIsSideB = false;
  int loss = 0;  // before the struck side's troops are floored at 0
  std::string reportText;
  int troopAAfter = 0;
  int troopBAfter = 0;
  std::string roundTitle;
};

// A whole battle at once: a duel of the vanguards, then alternating melee strikes. Every draw comes from the
// world's random stream.
class BattleSimulator {
 public:
  static constexpr int MinMeleeDamage = 10;
  static constexpr int MaxMeleeRounds = 500;

  // The input's sides are not changed.
  static std::vector<BattleStrikeEvent> Simulate(const BattleInput& input, BattleResult& result);

 private:
  static void FillResult(BattleResult& result, int troopA, int troopB);
  static int CalcMeleeDamage(int atk, int atkTroops, int def, int defTroops);
  static void SimulateVanguard(BattleSide& a, BattleSide& b, std::vector<BattleStrikeEvent>& events);
  static void SimulateMelee(BattleSide& a, BattleSide& b, bool sideBFirst, std::vector<BattleStrikeEvent>& events);
  static void StrikeMelee(BattleSide& attacker, BattleSide& defender, bool attackerIsSideB, int round,
                          std::vector<BattleStrikeEvent>& events, const BattleSide& a, const BattleSide& b);
  static void ApplyLoss(BattleSide& a, BattleSide& b, bool attackerIsB, int loss, int& aAfter, int& bAfter);
};

// The report line of a strike, from the table or a built-in text.
class BattleReportResolver {
 public:
  static std::string Resolve(BattleReportPhase phase, const std::string& attacker, const std::string& defender,
                             const std::string& atkSide, const std::string& defSide, int loss);

 private:
  // Empty when the table has no row for the phase; draws only when it has.
  static std::string PickBody(BattleReportPhase phase);
  static std::string BuildFallback(BattleReportPhase phase, const std::string& attacker, const std::string& defSide,
                                   int loss);
};

}  // namespace qelmara

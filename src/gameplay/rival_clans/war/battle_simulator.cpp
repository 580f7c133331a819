/*
 * Plays out a whole battle on copies of the two sides and returns each strike as an event for
 * playback. Simulate clears dead officers and negative troop counts, runs one vanguard duel, goes
 * on to the melee if both sides still have men, and lets FillResult judge what is left. Each
 * strike lowers the troop count in those copies, and its event records both counts afterwards.
 * Damage and report lines draw from the same random stream, so adding, dropping or reordering a
 * draw changes every later strike.
 */
#include "gameplay/rival_clans/war/battle_simulator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "base/text.h"
#include "config/config_table.h"
#include "config/tables/tb_battle_report.h"
#include "core/random/game_rng.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

// Looks the person up again on every call, so a death since the officer was chosen shows at once.
// Id 0 stands for no officer, and callers must be ready for null.
RoleBasic* BattleOfficer::GetRole() const {
  if (roleId == 0) return nullptr;
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  return role != nullptr && !role->isDead() ? role : nullptr;
}

// An absent or dead officer counts as skill 0, so a side without one still fights, only worse.
int BattleOfficer::Get射() const {
  const RoleBasic* role = GetRole();
  return role != nullptr ? role->射() : 0;
}

int BattleOfficer::Get御() const {
  const RoleBasic* role = GetRole();
  return role != nullptr ? role->御() : 0;
}

std::string BattleOfficer::GetDisplayName(const std::string& fallback) const {
  const RoleBasic* role = GetRole();
  return role != nullptr ? role->fullName() : fallback;
}

// Once the id is 0, the later skill and name lookups stop at the first test in GetRole.
void BattleOfficer::ValidateOrClear() {
  if (roleId != 0 && GetRole() == nullptr) roleId = 0;
}

std::vector<BattleStrikeEvent> BattleSimulator::Simulate(const BattleInput& input, BattleResult& result) {
  std::vector<BattleStrikeEvent> events;
  result = {};
  BattleSide a = input.sideA;
  BattleSide b = input.sideB;
  // These are the local copies; the officers in the caller's input keep their ids.
  for (BattleOfficer* officer : {&a.vanguard, &a.general, &b.vanguard, &b.general}) officer->ValidateOrClear();
  a.troopCount = std::max(0, a.troopCount);
  b.troopCount = std::max(0, b.troopCount);

  // A side that arrives with no men gives no events at all. With A at 0 and B at 50, FillResult
  // reports a win for B with 50 left; with both at 0 it reports a draw.
  if (a.troopCount >= 1 && b.troopCount >= 1) {
    SimulateVanguard(a, b, events);
    // The duel alone can empty a side, so the counts are tested again before the melee.
    if (a.troopCount >= 1 && b.troopCount >= 1) SimulateMelee(a, b, input.sideBFirst, events);
  }
  FillResult(result, a.troopCount, b.troopCount);
  return events;
}

// Judges by the men left. Both empty is a draw, and one empty side loses. If both still stand, A
// needs strictly more men to win: 300 against 200 is AWin, while 200 against 200 falls through to
// BWin.
void BattleSimulator::FillResult(BattleResult& result, int troopA, int troopB) {
  result.troopARemain = std::max(0, troopA);
  result.troopBRemain = std::max(0, troopB);
  if (troopB < 1 && troopA < 1) {
    result.outcome = BattleOutcome::Draw;
    result.resultText = "两败俱伤 · 全军覆没";
  } else if (troopB < 1 || (troopA > 0 && result.troopBRemain < result.troopARemain)) {
    // The second case is the round limit ending the melee with both sides standing.
    result.outcome = BattleOutcome::AWin;
    // Both texts give side B's count, even here where A has won, so a wiped-out B reads as 0 left.
    result.resultText = fmt::format("战败 · 剩余 {} 人", result.troopBRemain);
  } else {
    result.outcome = BattleOutcome::BWin;
    result.resultText = fmt::format("胜利 · 剩余 {} 人", result.troopBRemain);
  }
}

// Adds exactly one event. The better archer's side strikes for ten men per point of difference: 40
// for A against 55 for B costs A 150 men. A missing vanguard has skill 0, so facing archery 30
// costs his side 300.
void BattleSimulator::SimulateVanguard(BattleSide& a, BattleSide& b, std::vector<BattleStrikeEvent>& events) {
  const int sA = a.vanguard.Get射();
  const int sB = b.vanguard.Get射();
  BattleStrikeEvent event;
  event.roundTitle = "先锋突阵";
  event.meleeRound = 0;
  const std::string nameA = a.vanguard.GetDisplayName("先锋");
  const std::string nameB = b.vanguard.GetDisplayName("先锋");
  if (sA == sB) {
    event.reportPhase = BattleReportPhase::VanguardTie;
    // A tie costs no one anything, but the event still needs an attacker, and B is named.
    event.attackerIsSideB = true;
    event.loss = 0;
    event.reportText =
        BattleReportResolver::Resolve(BattleReportPhase::VanguardTie, nameB, nameA, b.factionName, a.factionName, 0);
    event.troopAAfter = a.troopCount;
    event.troopBAfter = b.troopCount;
  } else {
    const int d = sB - sA;
    const bool bStrikes = d > 0;
    event.reportPhase = BattleReportPhase::Vanguard;
    event.attackerIsSideB = bStrikes;
    event.loss = std::abs(d) * 10;
    // Fills the event's two after-counts as well as lowering the struck side, so it must run
    // before the event is pushed.
    ApplyLoss(a, b, bStrikes, event.loss, event.troopAAfter, event.troopBAfter);
    event.reportText = bStrikes ? BattleReportResolver::Resolve(BattleReportPhase::Vanguard, nameB, nameA,
                                                                b.factionName, a.factionName, event.loss)
                                : BattleReportResolver::Resolve(BattleReportPhase::Vanguard, nameA, nameB,
                                                                a.factionName, b.factionName, event.loss);
  }
  events.push_back(std::move(event));
}

// The sides strike in turn until one is empty or the round limit is passed. With B first, a round
// is B's strike and then A's, and the number goes up after A's, which allows at most 1000 strikes.
// The limit matters for large armies with even generals, where a strike may take only the minimum.
void BattleSimulator::SimulateMelee(BattleSide& a, BattleSide& b, bool sideBFirst,
                                    std::vector<BattleStrikeEvent>& events) {
  bool bTurn = sideBFirst;
  int round = 1;
  while (a.troopCount > 0 && b.troopCount > 0 && round <= MaxMeleeRounds) {
    if (bTurn) {
      // The sides are passed twice: by role for the strike, and as a and b so that the event lists
      // the counts in fixed order. Both pairs refer to the same objects.
      StrikeMelee(b, a, true, round, events, a, b);
    } else {
      StrikeMelee(a, b, false, round, events, a, b);
    }
    if (a.troopCount <= 0 || b.troopCount <= 0) break;
    if (!bTurn) ++round;
    bTurn = !bTurn;
  }
}

// Skill counts once per full hundred men, so 250 men count as 2. Attack 60 with 500 men gives 300;
// defence 40 with 300 men gives 120, rolled between 60 and 120, so the loss is 180 to 240. An
// attacker with under 100 men has no attack and deals only the minimum.
int BattleSimulator::CalcMeleeDamage(int atk, int atkTroops, int def, int defTroops) {
  int defence = def * (defTroops / 100);
  // The upper bound is exclusive, so the added 1 keeps full defence within reach. With no defence
  // there is no draw.
  if (defence >= 1) defence = GameRng::RangeExclusive(defence / 2, defence + 1);
  const int loss = atk * (atkTroops / 100) - defence;
  return std::max(loss, MinMeleeDamage);
}

void BattleSimulator::StrikeMelee(BattleSide& attacker, BattleSide& defender, bool attackerIsSideB, int round,
                                  std::vector<BattleStrikeEvent>& events, const BattleSide& a, const BattleSide& b) {
  BattleStrikeEvent event;
  event.reportPhase = BattleReportPhase::Melee;
  event.meleeRound = round;
  event.attackerIsSideB = attackerIsSideB;
  // The damage uses both counts as they stand before this strike, so it must be worked out before
  // the defender's count is lowered.
  event.loss =
      CalcMeleeDamage(attacker.general.Get御(), attacker.troopCount, defender.general.Get御(), defender.troopCount);
  defender.troopCount = std::max(0, defender.troopCount - event.loss);
  event.reportText = BattleReportResolver::Resolve(BattleReportPhase::Melee, attacker.general.GetDisplayName("大将"),
                                                   defender.general.GetDisplayName("大将"), attacker.factionName,
                                                   defender.factionName, event.loss);
  // Read after the loss is applied, since a or b is the defender itself.
  event.troopAAfter = a.troopCount;
  event.troopBAfter = b.troopCount;
  event.roundTitle = fmt::format("混战第{}回合", round);
  events.push_back(std::move(event));
}

// The struck side is the one that is not attacking. Both counts are given back, though only one
// can have changed.
void BattleSimulator::ApplyLoss(BattleSide& a, BattleSide& b, bool attackerIsB, int loss, int& aAfter, int& bAfter) {
  BattleSide& struck = attackerIsB ? a : b;
  struck.troopCount = std::max(0, struck.troopCount - loss);
  aAfter = a.troopCount;
  bAfter = b.troopCount;
}

// Takes a line from the table and fills in its placeholders one after another; a placeholder
// missing from the line is simply not used. An empty body, whether from no row or a blank one,
// leads to the built-in text.
std::string BattleReportResolver::Resolve(BattleReportPhase phase, const std::string& attacker,
                                          const std::string& defender, const std::string& atkSide,
                                          const std::string& defSide, int loss) {
  const std::string body = PickBody(phase);
  if (body.empty()) return BuildFallback(phase, attacker, defSide, loss);
  std::string text = ReplaceAll(body, "{attacker}", attacker);
  text = ReplaceAll(text, "{defender}", defender);
  text = ReplaceAll(text, "{atk_side}", atkSide);
  text = ReplaceAll(text, "{def_side}", defSide);
  return ReplaceAll(text, "{loss}", std::to_string(loss));
}

std::string BattleReportResolver::PickBody(BattleReportPhase phase) {
  std::vector<const cfg::BattleReport*> rows;
  for (const auto& row : Table<cfg::TbBattleReport>().DataList()) {
    if (row.Phase == static_cast<int>(phase)) rows.push_back(&row);
  }
  if (rows.empty()) return {};
  // The bound is exclusive, so each index is valid, and the empty case has already returned.
  return rows[static_cast<std::size_t>(GameRng::RangeExclusive(0, static_cast<int>(rows.size())))]->Body;
}

// A tie names no one and has no loss; the duel and the melee share the other sentence.
std::string BattleReportResolver::BuildFallback(BattleReportPhase phase, const std::string& attacker,
                                                const std::string& defSide, int loss) {
  if (phase == BattleReportPhase::VanguardTie) return "两军先锋对撞，一时难分高下。";
  return fmt::format("{}率部出击，{}折损{}人。", attacker, defSide, loss);
}

}  // namespace qelmara

/*
 * Lets rival clans attack their land neighbours, with at most one attack by each clan in a run.
 * Run checks that a clan is fit to attack and draws one target at random. An attack on the player
 * must pass several gates and then only raises an event, while one on another clan is fought on
 * the spot and its troops, land and chronicles are updated. Both routes mark the attacker's
 * offensive year, and CanAttackerAct turns away a clan that is in its rest.
 * WithdrawFallenInvasions stands apart from this and closes raised events whose attacker has
 * fallen.
 */
#include "gameplay/rival_clans/war/neighbor_invasion_war_pass.h"

#include <algorithm>
#include <cmath>

#include "base/diagnostics/log.h"
#include "core/random/game_rng.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/family_chronicle_utils.h"
#include "gameplay/rival_clans/family_vassal_helper.h"
#include "gameplay/rival_clans/war/battle_simulator.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/rival_clans/war/family_war_defines.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"

namespace qelmara {
namespace {

std::string ChronicleName(const Family& clan) {
  const std::string name = clan.fullName();
  return name.empty() ? "邻族" : name;
}

BattleSide SideOf(const Family& clan, const FamilyWarProtocol::Officers& officers) {
  BattleSide side;
  side.factionName = clan.fullName();
  side.troopCount = FamilyArmyHelper::GetTroopCount(&clan);
  side.vanguard = BattleOfficer::FromRole(officers.vanguardRoleId);
  side.general = BattleOfficer::FromRole(officers.generalRoleId);
  return side;
}

}  // namespace

// Shared by the calls of TryPickTarget, which clears it first, so its contents do not outlast the
// next pick. It is never freed and keeps its capacity between picks.
std::vector<Family*>& NeighborInvasionWarPass::CandidateBuffer() {
  static auto* const buffer = [] {
    auto* list = new std::vector<Family*>;
    list->reserve(16);
    return list;
  }();
  return *buffer;
}

void NeighborInvasionWarPass::Run() {
  auto& families = FamilyManager::Instance();
  // A battle can move land and a kill can found a clan: walk the ids.
  std::vector<FamilyId> ids;
  for (const Family* family : families.GetFamilies()) ids.push_back(family->familyId());
  for (const FamilyId id : ids) {
    // Looked up afresh for each id, since an earlier battle in this loop may have changed either
    // clan. A null attacker is turned away by CanAttackerAct.
    Family* clan = families.GetFamily(id);
    Family* myFamily = families.myFamily();
    Family* target = nullptr;
    if (!CanAttackerAct(clan) || !TryPickTarget(clan, myFamily, target)) continue;
    if (target == myFamily) {
      TryDeclareOnPlayer(clan, target);
    } else {
      TryDeclareOnNpc(clan, target);
    }
  }
}

// A clan that has invaded the player can die out or be annexed before the player answers; its war can no longer
// start, so its invasion is not put before the player.
void NeighborInvasionWarPass::WithdrawFallenInvasions() {
  GameEventManager& events = GameEventManager::Instance();
  std::vector<std::int32_t> fallen;
  for (const GameEventInstance* event : events.GetActive(msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN)) {
    if (event == nullptr || event->GraphId() != FamilyWarDefines::NeighborInvasionGraphId || event->Resolved()) {
      continue;
    }
    const Family* attacker = FamilyManager::Instance().GetNpcFamily(event->FamilyId1());
    if (attacker == nullptr || !attacker->HoldsLand()) fallen.push_back(event->InstanceId());
  }
  // Completed only after the walk, so the list of active events is not changed while it is being
  // read.
  for (const std::int32_t id : fallen) events.CompleteInstance(id);
}

bool NeighborInvasionWarPass::CanAttackerAct(const Family* clan) {
  return clan != nullptr && clan->IsNpcEstate() && !clan->IsDestroyed() && clan->HoldsLand() &&
         !FamilyVassalHelper::IsVassalOfPlayer(clan) && FamilyArmyHelper::GetTroopCount(clan) > 0 &&
         !FamilyWarProtocol::IsInOffensiveWarRest(clan);
}

bool NeighborInvasionWarPass::TryPickTarget(const Family* attacker, Family* myFamily, Family*& target) {
  target = nullptr;
  std::vector<Family*>& candidates = CandidateBuffer();
  candidates.clear();
  if (attacker == nullptr) return false;
  const auto& families = FamilyManager::Instance();
  const std::vector<FamilyId> ids = families.GetLandNearbyFamilies(attacker->familyId());
  for (const FamilyId id : ids) {
    // The player's id yields myFamily itself, which lets Run tell the two kinds of target apart by
    // comparing pointers.
    Family* candidate = myFamily != nullptr && id == myFamily->familyId() ? myFamily : families.GetNpcFamily(id);
    // A neighbour with no plot open to seizure is passed over, as a victory would win no land.
    if (IsValidTarget(attacker, candidate) && FamilyWarProtocol::CountSeizeCandidates(attacker, candidate) > 0) {
      candidates.push_back(candidate);
    }
  }
  if (candidates.empty()) return false;
  target = GameRng::Pick(candidates);
  return target != nullptr;
}

bool NeighborInvasionWarPass::IsValidTarget(const Family* attacker, const Family* target) {
  // IsNpcEstate comes first so that the vassal question is asked of rival clans alone; the
  // player's vassals cannot be targets.
  return target != nullptr && !target->IsDestroyed() && target->HoldsLand() && target != attacker &&
         !(target->IsNpcEstate() && FamilyVassalHelper::IsVassalOfPlayer(target));
}

void NeighborInvasionWarPass::TryDeclareOnPlayer(Family* attacker, const Family* player) {
  if (attacker == nullptr || player == nullptr) return;
  if (FamilyWarProtocol::GetActiveWarTypeId(attacker) != 0) return;
  if (HasPendingSuddenForFamily(attacker->familyId())) return;
  if (!FamilyWarProtocol::CanNpcAttackPlayerByProgress()) return;
  // The roll comes before the troop comparison, so a clan that is too weak still uses one up.
  if (!GameRng::Chance(GetBorderWarIntentProb(attacker->grace()))) return;
  // With a slack of 200 and 1000 player troops, an attacker needs at least 800; one with 799 stops
  // here.
  if (FamilyArmyHelper::GetTroopCount(attacker) < FamilyArmyHelper::GetTroopCount(player) - TroopAdvantageSlack) {
    return;
  }
  const FamilyId attackerId = attacker->familyId();
  const GameEventInstance* event = GameEventManager::Instance().TryActivate(
      FamilyWarDefines::NeighborInvasionGraphId, GameEventActivationContext{.FamilyId1 = attackerId});
  if (event != nullptr) {
    // Marked only once the event exists, so a failed activation does not cost the clan its year.
    FamilyWarProtocol::MarkOffensiveWarYear(FamilyManager::Instance().GetFamily(attackerId));
  } else {
    LogWarning("[NeighborInvasion] 激活 Sudden 失败 familyId={}", attackerId);
  }
}

void NeighborInvasionWarPass::TryDeclareOnNpc(Family* attacker, Family* defender) {
  if (!GameRng::ChancePercent(FamilyWarDefines::NpcVsNpcDeclareChancePercent)) return;
  // Marked before the battle, whether it is then won or lost; a failed roll above leaves the clan
  // unmarked.
  FamilyWarProtocol::MarkOffensiveWarYear(attacker);
  ResolveNpcVsNpcBattle(attacker, defender);
}

float NeighborInvasionWarPass::GetBorderWarIntentProb(int grace) {
  // Grace of 80 or more gives 0, and -50 or less gives 1. Grace 15 gives 65 / 130 = 0.5, which the
  // power lowers to about 0.483. The clamp also keeps out a negative base, for which pow would
  // give NaN.
  const float x = std::clamp((80.0f - static_cast<float>(grace)) / 130.0f, 0.0f, 1.0f);
  return std::pow(x, 1.05f);
}

bool NeighborInvasionWarPass::HasPendingSuddenForFamily(FamilyId familyId) {
  for (const GameEventInstance* event :
       GameEventManager::Instance().GetActive(msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN)) {
    if (event != nullptr && event->GraphId() == FamilyWarDefines::NeighborInvasionGraphId && event->IsActive() &&
        event->FamilyId1() == familyId) {
      return true;
    }
  }
  return false;
}

void NeighborInvasionWarPass::ResolveNpcVsNpcBattle(Family* attacker, Family* defender) {
  if (attacker == nullptr || defender == nullptr) return;
  const auto attackerOfficers = FamilyWarProtocol::PickEnemyOfficers(attacker);
  const auto defenderOfficers = FamilyWarProtocol::PickEnemyOfficers(defender);
  // The defender is side A and the attacker side B, and B goes first. The code below relies on
  // this, so swapping the sides means swapping the remaining troops and the BWin test as well.
  const BattleInput input{
      .sideA = SideOf(*defender, defenderOfficers), .sideB = SideOf(*attacker, attackerOfficers), .sideBFirst = true};
  BattleResult result;
  BattleSimulator::Simulate(input, result);

  FamilyArmyHelper::SetTroopCount(defender, result.troopARemain);
  FamilyArmyHelper::SetTroopCount(attacker, result.troopBRemain);
  // An outcome other than BWin counts as a successful defence, and no land moves.
  const bool attackerWon = result.outcome == BattleOutcome::BWin;
  const int landCount = attackerWon ? FamilyWarProtocol::SeizeAdjacentPlots(attacker, defender, 3) : 0;
  const std::string attackerName = ChronicleName(*attacker);
  const std::string defenderName = ChronicleName(*defender);
  if (attackerWon) {
    // Each clan gets its own entry naming the other. Both carry the number of plots that really
    // moved, which can be below 3.
    FamilyChronicleUtils::PushBorderWarEntry(attacker, FamilyWarDefines::BorderWarChronicle_进攻胜, defenderName,
                                             landCount);
    FamilyChronicleUtils::PushBorderWarEntry(defender, FamilyWarDefines::BorderWarChronicle_防守败, attackerName,
                                             landCount);
  } else {
    FamilyChronicleUtils::PushBorderWarEntry(attacker, FamilyWarDefines::BorderWarChronicle_进攻败, defenderName, 0);
    FamilyChronicleUtils::PushBorderWarEntry(defender, FamilyWarDefines::BorderWarChronicle_防守胜, attackerName, 0);
  }
}

}  // namespace qelmara

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/cell.h"
#include "base/ids.h"
#include "core/refusal.h"
#include "messages/fwd.h"

namespace qelmara {

class Family;
class IWarBattlePresenter;
struct BattleResult;

// The war state of a rival clan changed: a pretext, a declaration, a start or a settlement.
struct FamilyWarChangedEvent {
  FamilyId npcFamilyId = 0;
};

// The wars between the player and the rival clans. Each is decided by one battle; while one is open the year cannot
// end.
class FamilyWarProtocol {
 public:
  struct ActiveWar {
    FamilyId npcFamilyId = 0;
    int warTypeId = 0;
  };
  struct Officers {
    RoleId vanguardRoleId = 0;
    RoleId generalRoleId = 0;
  };

  // Null fights every battle at once, without a screen.
  static void SetBattlePresenter(IWarBattlePresenter* presenter);

  static int GetCasusBelliWarTypeId(const Family* family);
  static int GetActiveWarTypeId(const Family* family);
  static bool HasCasusBelli(const Family* family, int warTypeId);
  static bool HasActiveWar(const Family* family);
  static bool IsInOffensiveWarRest(const Family* family);
  static void MarkOffensiveWarYear(Family* family);
  static bool CanNpcAttackPlayerByProgress();

  static bool TryGrantCasusBelli(FamilyId npcFamilyId, int warTypeId);
  static void PublishChanged(FamilyId npcFamilyId);
  // Why the player may not declare that war on the clan now.
  static Refusal DeclareWarRefusal(const Family& npc, int warTypeId);
  static bool TryDeclareWar(FamilyId npcFamilyId, int warTypeId);
  // A war that an event starts. Nothing is shown: the event logs the refusal.
  static Refusal SystemWarRefusal(FamilyId npcFamilyId, int warTypeId);
  static bool StartSystemWar(FamilyId npcFamilyId, int warTypeId);

  // Each clan at war with the player, in the registry's order.
  static std::vector<ActiveWar> CollectActiveWars();
  static bool OpenWarBattle(FamilyId npcFamilyId);
  // The general has the best charioteering, the vanguard the best archery of the rest; the earlier member on ties.
  static Officers PickEnemyOfficers(const Family* family);
  static RoleId GetPostAssigneeRoleId(int postId);
  static bool HasPlayerGuardOfficers();

  static int CountSeizeCandidates(const Family* attacker, const Family* victim);
  static int CountSeizeCandidates(const Family* npc);
  // Moves up to maxCount of the victim's border cells, those least embedded first; gives the number moved.
  static int SeizeAdjacentPlots(Family* attacker, Family* victim, int maxCount);
  static int SeizeAdjacentPlots(Family* npc, int maxCount);
  static int CedeAdjacentPlotsToNpc(Family* npc, int maxCount);

 private:
  // A result that is not of the war in progress is ignored.
  static void SettleBattle(FamilyId npcFamilyId, int warTypeId, const BattleResult* result);
  static int CountAdjacentOwnedBy(Cell cell, const Family* owner);

  // Null for a clan that is no rival.
  static msg::FamilyWarInfo* EnsureWar(Family* family);
  static void AbortSchemesOnWarDeclared(const Family& family, bool writeBrief);
  static std::vector<Cell> CollectSeizeCandidates(const Family* attacker, const Family* victim);
};

}  // namespace qelmara

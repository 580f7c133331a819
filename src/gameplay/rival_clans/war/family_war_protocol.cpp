/*
 * Runs a war between the player and another clan from its cause to its settlement. The state lives
 * in the clan's war record: the casus belli held, the type of the active war and the year of its
 * last offensive. TryDeclareWar or StartSystemWar sets the active type, OpenWarBattle builds the
 * two sides and has them fought on screen or at once, and SettleBattle stores the losses, runs the
 * rule for that war type and clears the active type. The land methods at the end choose and
 * transfer border plots. Clans are looked up again by id after steps that may remove them.
 */
#include "gameplay/rival_clans/war/family_war_protocol.h"

#include <algorithm>
#include <tuple>

#include "base/game_reset.h"
#include "config/config_table.h"
#include "config/tables/tb_family_war.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/notify/notify_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/rival_clans/family_vassal_helper.h"
#include "gameplay/rival_clans/schemes/family_scheme_runtime.h"
#include "gameplay/rival_clans/war/battle_ui_param.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/rival_clans/war/family_war_defines.h"
#include "gameplay/rival_clans/war/family_war_runtime_config.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family.h"

namespace qelmara {
namespace {

constexpr char kAtWarTip[] = "与该世家已有进行中的战争";
constexpr char kNoRuleTip[] = "该战争类型尚未实装";

// Borrowed, not owned. While it is null, every battle is fought at once.
IWarBattlePresenter* battlePresenter = nullptr;
// Drops the pointer when the game is reset, so a screen from the earlier game is not called.
const ForgetWithGame forget([] { battlePresenter = nullptr; });

// Reads without creating a record, so a mere question leaves the clan's saved data unchanged. Null
// means the clan has never had one.
const msg::FamilyWarInfo* FindWar(const Family* family) {
  const FamilyNpcInteract* npc = family != nullptr ? family->Npc() : nullptr;
  return npc != nullptr && npc->Proto().has_war() ? &npc->Proto().war() : nullptr;
}

// The troop count is a snapshot taken now. An officer id of 0 is allowed and means an empty post.
BattleSide MakeSide(const Family& family, RoleId vanguard, RoleId general) {
  BattleSide side;
  side.factionName = family.fullName();
  side.troopCount = FamilyArmyHelper::GetTroopCount(&family);
  side.vanguard = BattleOfficer::FromRole(vanguard);
  side.general = BattleOfficer::FromRole(general);
  return side;
}

// Without a battle screen the war is fought at once and its report comes as a notice, so the year goes on.
void FightAtOnce(const BattleUIParam& param) {
  // The callback is left out of the input, since the simulator does not call it; it is called
  // below instead.
  BattleInput input{.sideA = param.sideA, .sideB = param.sideB, .sideBFirst = param.sideBFirst};
  BattleResult result;
  BattleSimulator::Simulate(input, result);
  const cfg::FamilyWar* row = Table<cfg::TbFamilyWar>().GetOrDefault(param.warTypeId);
  std::string content = result.resultText;
  if (row != nullptr) {
    // A draw takes the losing line as well.
    const std::string& line = result.outcome == BattleOutcome::BWin ? row->ResultTextWin : row->ResultTextLose;
    if (!line.empty()) content += "\n" + line;
  }
  const std::string title = row != nullptr ? row->Name : "战报";
  // The war is settled before the notice goes out, so the notice appears over the final state.
  if (param.onFinished) param.onFinished(result);
  NotifyManager::Instance().SimpleNotify(title, content);
}

}  // namespace

void FamilyWarProtocol::SetBattlePresenter(IWarBattlePresenter* presenter) { battlePresenter = presenter; }

// Creates the record if the clan has none, so use it for writing and FindWar for reading. Null
// only for a clan without NPC data.
msg::FamilyWarInfo* FamilyWarProtocol::EnsureWar(Family* family) {
  FamilyNpcInteract* npc = family != nullptr ? family->Npc() : nullptr;
  return npc != nullptr ? npc->Proto().mutable_war() : nullptr;
}

int FamilyWarProtocol::GetCasusBelliWarTypeId(const Family* family) {
  const msg::FamilyWarInfo* war = FindWar(family);
  return war != nullptr ? war->casus_belli_war_type_id() : 0;
}

int FamilyWarProtocol::GetActiveWarTypeId(const Family* family) {
  const msg::FamilyWarInfo* war = FindWar(family);
  return war != nullptr ? war->active_war_type_id() : 0;
}

// Type 0 must be ruled out first, because a clan with no casus belli also reads as 0 and would
// match.
bool FamilyWarProtocol::HasCasusBelli(const Family* family, int warTypeId) {
  return warTypeId >= 1 && GetCasusBelliWarTypeId(family) == warTypeId;
}

bool FamilyWarProtocol::HasActiveWar(const Family* family) { return GetActiveWarTypeId(family) != 0; }

// Year 0 means no offensive yet. After one in year 100 the clan rests through year 109 and is free
// again in 110, when the difference reaches 10.
bool FamilyWarProtocol::IsInOffensiveWarRest(const Family* family) {
  const msg::FamilyWarInfo* war = FindWar(family);
  const int year = war != nullptr ? war->last_offensive_war_year() : 0;
  return year >= 1 && CurrentTurn() - year < FamilyWarDefines::OffensiveWarRestYears;
}

void FamilyWarProtocol::MarkOffensiveWarYear(Family* family) {
  if (msg::FamilyWarInfo* war = EnsureWar(family)) war->set_last_offensive_war_year(CurrentTurn());
}

// Opens at turn 60, or earlier once the player has declared a war.
bool FamilyWarProtocol::CanNpcAttackPlayerByProgress() {
  return FamilyManager::Instance().PlayerHasDeclaredWar() ||
         CurrentTurn() > FamilyWarDefines::NpcAttackPlayerUnlockYear - 1;
}

// A clan holds one casus belli at a time, of whatever type, so a second is refused even if it is
// for a different war.
bool FamilyWarProtocol::TryGrantCasusBelli(FamilyId npcFamilyId, int warTypeId) {
  Family* clan = FamilyManager::Instance().GetNpcFamily(npcFamilyId);
  if (warTypeId <= 0 || clan == nullptr) return false;
  if (GetCasusBelliWarTypeId(clan) != 0) return Refuse("已有合法借口，不可囤积");
  msg::FamilyWarInfo* war = EnsureWar(clan);
  if (war == nullptr) return false;
  war->set_casus_belli_war_type_id(warTypeId);
  PublishChanged(npcFamilyId);
  return true;
}

void FamilyWarProtocol::PublishChanged(FamilyId npcFamilyId) { Publish(FamilyWarChangedEvent{npcFamilyId}); }

// Goes from general reasons to the rule's own. The rule must be found before it is asked anything,
// and a casus belli counts only for its exact war type.
Refusal FamilyWarProtocol::DeclareWarRefusal(const Family& npc, int warTypeId) {
  if (HasActiveWar(&npc)) return kAtWarTip;
  if (FamilyVassalHelper::IsVassalOfPlayer(&npc)) return "该族已是附庸，不可再宣战";
  const FamilyWarRuntimeConfig* rule = FamilyWarRuntimeConfigRegistry::Get(warTypeId);
  if (rule == nullptr) return kNoRuleTip;
  if (rule->RequiresCasusBelli() && GetCasusBelliWarTypeId(&npc) != warTypeId) return "无合法借口";
  return rule->DeclareRefusal(npc);
}

// A passed check also proves that the rule exists, so it is used below without another test.
bool FamilyWarProtocol::TryDeclareWar(FamilyId npcFamilyId, int warTypeId) {
  Family* clan = FamilyManager::Instance().GetNpcFamily(npcFamilyId);
  if (warTypeId <= 0 || clan == nullptr) return false;
  if (const Refusal refusal = DeclareWarRefusal(*clan, warTypeId)) return Refuse(*refusal);
  const FamilyWarRuntimeConfig* rule = FamilyWarRuntimeConfigRegistry::Get(warTypeId);

  msg::FamilyWarInfo* war = EnsureWar(clan);
  // Declaring spends the casus belli, but only for war types that need one.
  if (rule->RequiresCasusBelli()) war->set_casus_belli_war_type_id(0);
  // Set before the schemes are ended, so whoever hears of their end already finds the clan at war.
  war->set_active_war_type_id(warTypeId);
  AbortSchemesOnWarDeclared(*clan, false);
  // Ending schemes publishes events; find the clan again.
  clan = FamilyManager::Instance().GetNpcFamily(npcFamilyId);
  if (clan != nullptr) rule->OnDeclared(*clan);
  // From here on CanNpcAttackPlayerByProgress is true whatever the turn.
  FamilyManager::Instance().MarkPlayerHasDeclaredWar();
  PublishChanged(npcFamilyId);
  ShowTips("已宣战");
  return true;
}

// The player gets either a brief or a tip, not both, and no tip when no scheme was running.
void FamilyWarProtocol::AbortSchemesOnWarDeclared(const Family& family, bool writeBrief) {
  const bool ended = FamilySchemeRuntime::AbandonActiveSchemesOnWarDeclared(family.familyId(), writeBrief);
  if (ended && !writeBrief) ShowTips("与该族开战，进行中的谋划已失败");
}

// Asks for neither a casus belli nor the war type's own conditions. The last test creates the war
// record if there is none, so this check can write to the clan.
Refusal FamilyWarProtocol::SystemWarRefusal(FamilyId npcFamilyId, int warTypeId) {
  Family* clan = FamilyManager::Instance().GetNpcFamily(npcFamilyId);
  if (warTypeId <= 0 || clan == nullptr) return "目标家族无效";
  if (HasActiveWar(clan)) return kAtWarTip;
  if (FamilyWarRuntimeConfigRegistry::Get(warTypeId) == nullptr) return kNoRuleTip;
  if (EnsureWar(clan) == nullptr) return "无法写入战争数据";
  return std::nullopt;
}

// Starts a war that the player did not declare. A refusal gives false without a tip.
bool FamilyWarProtocol::StartSystemWar(FamilyId npcFamilyId, int warTypeId) {
  if (SystemWarRefusal(npcFamilyId, warTypeId)) return false;
  Family* clan = FamilyManager::Instance().GetNpcFamily(npcFamilyId);
  const FamilyWarRuntimeConfig* rule = FamilyWarRuntimeConfigRegistry::Get(warTypeId);
  msg::FamilyWarInfo* war = EnsureWar(clan);

  war->set_active_war_type_id(warTypeId);
  // Only this type ends the player's schemes against the clan, with a brief, and starts the clan's
  // rest from offensives.
  if (warTypeId == FamilyWarDefines::WarType_邻族犯境) {
    AbortSchemesOnWarDeclared(*clan, true);
    clan = FamilyManager::Instance().GetNpcFamily(npcFamilyId);
    // The war had already begun when the clan went, so the answer is still true, but there is no
    // one left for the rule to act on.
    if (clan == nullptr) return true;
    MarkOffensiveWarYear(clan);
  }
  rule->OnDeclared(*clan);
  PublishChanged(npcFamilyId);
  return true;
}

// Gives ids and types rather than pointers, so the caller can settle wars, and even lose clans,
// while going through the list.
std::vector<FamilyWarProtocol::ActiveWar> FamilyWarProtocol::CollectActiveWars() {
  std::vector<ActiveWar> wars;
  for (const Family* family : FamilyManager::Instance().GetFamilies()) {
    if (!family->IsNpcEstate() || family->IsDestroyed()) continue;
    if (const int type = GetActiveWarTypeId(family); type != 0) wars.push_back({family->familyId(), type});
  }
  return wars;
}

// True means that the battle was shown or fought. With a screen, the settlement may still be to
// come when this returns.
bool FamilyWarProtocol::OpenWarBattle(FamilyId npcFamilyId) {
  Family* clan = FamilyManager::Instance().GetNpcFamily(npcFamilyId);
  if (clan == nullptr) return false;
  if (!HasActiveWar(clan)) return Refuse("当前没有进行中的战争");
  const Family* player = FamilyManager::Instance().myFamily();
  if (player == nullptr) return false;

  const Officers enemy = PickEnemyOfficers(clan);
  BattleUIParam param;
  param.sideA = MakeSide(*clan, enemy.vanguardRoleId, enemy.generalRoleId);
  param.sideB = MakeSide(*player, GetPostAssigneeRoleId(DomesticStaffDefines::PostId_先锋),
                         GetPostAssigneeRoleId(DomesticStaffDefines::PostId_大将));
  param.warTargetFamilyId = npcFamilyId;
  param.warTypeId = GetActiveWarTypeId(clan);
  param.requirePlayerGuardOfficers = true;
  // Captures only values, because the player may confirm much later, when a pointer to the clan
  // could be stale. SettleBattle looks everything up again.
  param.onFinished = [npcFamilyId, warTypeId = param.warTypeId](const BattleResult& result) {
    SettleBattle(npcFamilyId, warTypeId, &result);
  };
  // A screen that declines the battle leads to the same path as having no screen.
  if (battlePresenter != nullptr && battlePresenter->ShowWarBattle(param)) return true;
  FightAtOnce(param);
  return true;
}

// The general is chosen first, by charioteering, and the vanguard by archery from the others. If
// one member has 50 and 90 and another 40 and 70, the first becomes general and the second
// vanguard, despite the first's better archery. A lone member leaves the vanguard at 0.
FamilyWarProtocol::Officers FamilyWarProtocol::PickEnemyOfficers(const Family* family) {
  Officers officers;
  if (family == nullptr) return officers;
  const std::vector<RoleId> members = family->aliveRoleList();
  int best = 0;
  for (const RoleId id : members) {
    const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
    if (role == nullptr) continue;
    // The test for 0 lets the first living member in even with skill 0. Later ones must be
    // strictly better, so a tie keeps the earlier.
    if (officers.generalRoleId == 0 || role->御() > best) {
      officers.generalRoleId = id;
      best = role->御();
    }
  }
  // Starts over, since the second pass compares a different skill.
  best = 0;
  for (const RoleId id : members) {
    const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
    if (role == nullptr || id == officers.generalRoleId) continue;
    if (officers.vanguardRoleId == 0 || role->射() > best) {
      officers.vanguardRoleId = id;
      best = role->射();
    }
  }
  return officers;
}

// If several members hold the post, the first in the clan's list is taken; 0 means that it is
// vacant.
RoleId FamilyWarProtocol::GetPostAssigneeRoleId(int postId) {
  const Family* player = FamilyManager::Instance().myFamily();
  if (player == nullptr) return 0;
  for (const RoleId id : player->aliveRoleList()) {
    const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
    if (role != nullptr && role->internalPostId() == postId) return id;
  }
  return 0;
}

bool FamilyWarProtocol::HasPlayerGuardOfficers() {
  return GetPostAssigneeRoleId(DomesticStaffDefines::PostId_大将) != 0 &&
         GetPostAssigneeRoleId(DomesticStaffDefines::PostId_先锋) != 0;
}

// Applies a finished battle to the clans and ends the war. The war type must still be the active
// one: after settlement it reads 0, so a repeated call for a type 2 war stops at the first test
// and changes nothing.
void FamilyWarProtocol::SettleBattle(FamilyId npcFamilyId, int warTypeId, const BattleResult* result) {
  auto& families = FamilyManager::Instance();
  Family* clan = families.GetNpcFamily(npcFamilyId);
  Family* player = families.myFamily();
  if (result == nullptr || clan == nullptr || player == nullptr || warTypeId != GetActiveWarTypeId(clan)) return;

  // Stored before the rule runs, so its outcome methods see the armies as the battle left them.
  FamilyArmyHelper::SetTroopCount(clan, result->troopARemain);
  FamilyArmyHelper::SetTroopCount(player, result->troopBRemain);
  if (const FamilyWarRuntimeConfig* rule = FamilyWarRuntimeConfigRegistry::Get(warTypeId)) {
    // A draw calls neither method, yet the losses stay and the war still ends.
    if (result->outcome == BattleOutcome::BWin) rule->OnWon(*clan, *result);
    if (result->outcome == BattleOutcome::AWin) rule->OnLost(*clan, *result);
  }
  // A victory can annex the clan; the war ends on whatever is left of it.
  if (msg::FamilyWarInfo* war = EnsureWar(families.GetFamily(npcFamilyId))) war->set_active_war_type_id(0);
  PlayRewardSound();
  PublishChanged(npcFamilyId);
}

// Candidates are the victim's plots that touch the attacker's land. The centre plot is left out,
// so it cannot be seized this way.
std::vector<Cell> FamilyWarProtocol::CollectSeizeCandidates(const Family* attacker, const Family* victim) {
  std::vector<Cell> cells;
  if (attacker == nullptr || victim == nullptr || !attacker->HasEstate() || !victim->HasEstate()) return cells;
  const Cell center = victim->centerPos();
  for (const Cell cell : victim->posList()) {
    if (cell != center && MapBuildTerrain::IsAdjacentToFamilyLand(attacker, cell)) cells.push_back(cell);
  }
  return cells;
}

int FamilyWarProtocol::CountSeizeCandidates(const Family* attacker, const Family* victim) {
  return static_cast<int>(CollectSeizeCandidates(attacker, victim).size());
}

// Here the player is the attacker and the given clan the victim.
int FamilyWarProtocol::CountSeizeCandidates(const Family* npc) {
  return CountSeizeCandidates(FamilyManager::Instance().myFamily(), npc);
}

// Takes the plots least surrounded by the victim's own land first. If three candidates have 4, 1
// and 2 such neighbours and maxCount is 2, those with 1 and 2 go. The list is fixed before the
// first transfer, so plots that come to touch the attacker's land through this seizure are not
// added.
int FamilyWarProtocol::SeizeAdjacentPlots(Family* attacker, Family* victim, int maxCount) {
  if (attacker == nullptr || victim == nullptr || maxCount <= 0) return 0;
  struct Candidate {
    Cell cell;
    int embedded;
  };
  std::vector<Candidate> candidates;
  for (const Cell cell : CollectSeizeCandidates(attacker, victim)) {
    candidates.push_back({cell, CountAdjacentOwnedBy(cell, victim)});
  }
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    // Coordinates break ties, so the choice does not depend on the order in which the victim's
    // plots are listed.
    return std::tie(a.embedded, a.cell.x, a.cell.y) < std::tie(b.embedded, b.cell.x, b.cell.y);
  });
  const FamilyId from = victim->familyId();
  const FamilyId to = attacker->familyId();
  const int count = std::min(maxCount, static_cast<int>(candidates.size()));
  int moved = 0;
  for (int i = 0; i < count; ++i) {
    // Only transfers that succeed are counted, and a failed one is not replaced by the next
    // candidate, so the result can be below maxCount.
    if (MapProtocol::TransferPos(from, to, candidates[static_cast<std::size_t>(i)].cell)) ++moved;
  }
  return moved;
}

int FamilyWarProtocol::SeizeAdjacentPlots(Family* npc, int maxCount) {
  return SeizeAdjacentPlots(FamilyManager::Instance().myFamily(), npc, maxCount);
}

// Measures how deep a plot lies in the owner's land; a low count marks an exposed edge.
int FamilyWarProtocol::CountAdjacentOwnedBy(Cell cell, const Family* owner) {
  if (owner == nullptr) return 0;
  const auto neighbours = HexMetrics::GetNeighbors(cell);
  return static_cast<int>(
      std::count_if(neighbours.begin(), neighbours.end(), [owner](Cell n) { return owner->ExistPos(n); }));
}

// The roles are reversed here: the clan is the attacker and the player the victim. A null clan
// gives 0 through the check in SeizeAdjacentPlots.
int FamilyWarProtocol::CedeAdjacentPlotsToNpc(Family* npc, int maxCount) {
  Family* player = FamilyManager::Instance().myFamily();
  if (maxCount <= 0 || player == nullptr) return 0;
  return SeizeAdjacentPlots(npc, player, maxCount);
}

}  // namespace qelmara

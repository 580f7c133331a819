/*
 * Carries out what a war with a rival clan brings: changes of grace, copper and land and, after a
 * rebellion, the fate of the beaten clan's people. Each war type has one rule object without state
 * of its own, which the registry finds by type id. DeclareRefusal only answers whether a war may
 * be declared, while OnDeclared, OnWon and OnLost change the game through the family, item and war
 * protocols. The hooks that move plots show their tip last, since its wording depends on how many
 * were moved.
 */
#include "gameplay/rival_clans/war/family_war_runtime_config.h"

#include <fmt/format.h>

#include "base/diagnostics/log.h"
#include "core/misc_utils.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/rival_clans/family_annexation_protocol.h"
#include "gameplay/rival_clans/family_vassal_helper.h"
#include "gameplay/rival_clans/war/battle_simulator.h"
#include "gameplay/rival_clans/war/family_war_defines.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

constexpr int kCopper = 1;
constexpr int kRebellionWonChronicle = 210253;
constexpr int kRebellionLostChronicle = 210252;
constexpr int kDeathInBattle = 2;

void PayDefeat(int copper) {
  ItemProtocol::ForceRemoveCopper(copper);
  ShowTips("战争失败，赔偿 " + MiscUtils::FormatThousands(copper) + " 铜币");
}

// Returns a copy, so a caller can walk it while SetFamily or KillRole changes who belongs to the
// clan.
std::vector<RoleId> AliveMemberIds(const Family& clan) { return clan.aliveRoleList(); }

}  // namespace

Refusal FamilyWarRuntimeConfig::DeclareRefusal(const Family&) const { return std::nullopt; }

int BorderConflictWarConfig::WarTypeId() const { return FamilyWarDefines::WarType_边界冲突; }

Refusal BorderConflictWarConfig::DeclareRefusal(const Family& npc) const {
  if (FamilyWarProtocol::CountSeizeCandidates(&npc) > 0) return std::nullopt;
  return "与该族无接壤可夺之地";
}

void BorderConflictWarConfig::OnDeclared(Family& npc) const {
  FamilyProtocol::ModifyGrace(npc.familyId(), DeclareGraceDelta);
}

void BorderConflictWarConfig::OnWon(Family& npc, const BattleResult&) const {
  // The id is kept so the clan can be looked up again after the grace change; if it is no longer
  // found, no land moves and the tip says there was none to take.
  const FamilyId id = npc.familyId();
  FamilyProtocol::ModifyGrace(id, WinGraceDelta);
  Family* clan = FamilyManager::Instance().GetNpcFamily(id);
  const int moved = clan != nullptr ? FamilyWarProtocol::SeizeAdjacentPlots(clan, MaxSeizePlots) : 0;
  ShowTips(moved == 0 ? "战争胜利，暂无可夺邻地" : fmt::format("战争胜利，夺回 {} 块土地", moved));
}

void BorderConflictWarConfig::OnLost(Family&, const BattleResult&) const { PayDefeat(DefeatCopper); }

int VassalWarConfig::WarTypeId() const { return FamilyWarDefines::WarType_附庸战争; }

// Size is tested before adjacency, so a clan that fails both is refused for its size. A clan with
// exactly VassalWarMaxPlots plots still passes.
Refusal VassalWarConfig::DeclareRefusal(const Family& npc) const {
  if (FamilyVassalHelper::GetPlotCount(&npc) > FamilyVassalHelper::VassalWarMaxPlots) {
    return fmt::format("目标地块须不超过{}块", FamilyVassalHelper::VassalWarMaxPlots);
  }
  if (FamilyVassalHelper::IsAdjacentToPlayer(&npc)) return std::nullopt;
  return "须与该族领地接壤方可宣战";
}

void VassalWarConfig::OnDeclared(Family& npc) const { FamilyProtocol::ModifyGrace(npc.familyId(), DeclareGraceDelta); }

void VassalWarConfig::OnWon(Family& npc, const BattleResult&) const {
  const FamilyId id = npc.familyId();
  FamilyProtocol::ModifyGrace(id, WinGraceDelta);
  FamilyVassalHelper::MakePlayerVassal(FamilyManager::Instance().GetNpcFamily(id));
  ShowTips("战争胜利，该族已沦为附庸");
}

void VassalWarConfig::OnLost(Family&, const BattleResult&) const { PayDefeat(DefeatCopper); }

int OuterFactionRebellionWarConfig::WarTypeId() const { return FamilyWarDefines::WarType_外家叛乱; }

Refusal OuterFactionRebellionWarConfig::DeclareRefusal(const Family&) const { return "外家叛乱不可主动宣战"; }

// Works in two steps: first the rebels leave their clan or die, then the player annexes what is
// left. If the player's clan is missing or landless it ends at once, before any story, move or
// tip.
void OuterFactionRebellionWarConfig::OnWon(Family& npc, const BattleResult&) const {
  auto& families = FamilyManager::Instance();
  const Family* player = families.myFamily();
  if (player == nullptr || !player->HoldsLand()) return;
  const FamilyId rebelId = npc.familyId();
  const FamilyId playerId = player->familyId();

  const std::vector<RoleId> rebels = AliveMemberIds(npc);
  for (const RoleId id : rebels) RoleChronicleService::PushStory(id, kRebellionWonChronicle);
  if (!rebels.empty()) {
    // The leader is cleared before anyone moves, so the emptied clan does not keep as its head
    // someone who now belongs elsewhere.
    npc.SetFamilyLeader(0);
    std::vector<FamilyId> hosts;
    for (const Family* family : families.GetFamilies()) {
      // A host is another rival clan that still stands. The rebels' own clan is left out, or the
      // draw could send them back home.
      if (family->IsNpcEstate() && !family->IsDestroyed() && family->familyId() != rebelId) {
        hosts.push_back(family->familyId());
      }
    }
    if (!hosts.empty()) {
      // Drawn once, outside the loop, so the rebels stay together: with three hosts and five
      // living rebels, one host takes all five.
      const FamilyId host = GameRng::Pick(hosts);
      for (const RoleId id : rebels) {
        if (RoleBasic* role = RoleManager::Instance().GetAliveRole(id)) role->SetFamily(host);
      }
    } else {
      // With no host to take them the rebels are killed instead, so the clan is emptied before the
      // annexation on this path too.
      for (const RoleId id : rebels) {
        if (RoleBasic* role = RoleManager::Instance().GetAliveRole(id)) {
          RoleManager::Instance().roleDeathComponent().KillRole(role, kDeathInBattle, true, true);
        }
      }
    }
  }
  const auto result = FamilyAnnexationProtocol::TryAnnex(rebelId, playerId, false, false, std::nullopt, nullptr);
  if (result.succeeded) {
    ShowTips("平叛得胜，已吞并叛族领地");
  } else {
    LogWarning("[OuterFactionRebellion] 吞并失败 familyId={}: {}", rebelId, result.refusal.value_or(""));
    ShowTips("平叛得胜，但吞并领地失败");
  }
}

void OuterFactionRebellionWarConfig::OnLost(Family& npc, const BattleResult&) const {
  for (const RoleId id : AliveMemberIds(npc)) RoleChronicleService::PushStory(id, kRebellionLostChronicle);
  ItemProtocol::ForceRemoveCopper(DefeatCopper);
  ShowTips("平叛失利，赔偿 " + MiscUtils::FormatThousands(DefeatCopper) + " 铜币");
}

int NeighborInvasionWarConfig::WarTypeId() const { return FamilyWarDefines::WarType_邻族犯境; }

Refusal NeighborInvasionWarConfig::DeclareRefusal(const Family&) const { return "邻族犯境不可主动宣战"; }

void NeighborInvasionWarConfig::OnWon(Family&, const BattleResult&) const {
  ItemProtocol::AddItem(kCopper, WinCopper);
  ShowTips("击退犯境，邻族赔偿 " + MiscUtils::FormatThousands(WinCopper) + " 铜币");
}

void NeighborInvasionWarConfig::OnLost(Family& npc, const BattleResult&) const {
  // The count is what really changed hands, from 0 to MaxCedePlots, and 0 has a tip of its own.
  const int moved = FamilyWarProtocol::CedeAdjacentPlotsToNpc(&npc, MaxCedePlots);
  ShowTips(moved == 0 ? "御边失利，暂无可割邻地" : fmt::format("御边失利，割让 {} 块土地", moved));
}

// Null for an id that has no rule object. The map keeps ownership of the result.
const FamilyWarRuntimeConfig* FamilyWarRuntimeConfigRegistry::Get(int warTypeId) {
  const auto& map = Map();
  const auto found = map.find(warTypeId);
  return found != map.end() ? found->second.get() : nullptr;
}

std::map<int, std::unique_ptr<FamilyWarRuntimeConfig>>& FamilyWarRuntimeConfigRegistry::Map() {
  // Built on the first call and never freed, so the pointers that Get hands out stay valid until
  // the program ends.
  static auto* const map = [] {
    auto* filled = new std::map<int, std::unique_ptr<FamilyWarRuntimeConfig>>;
    // A new war type has to be listed here or Get will not find it. The pointers are raw because
    // an initializer_list gives only const access, from which a unique_ptr cannot be moved; the
    // map takes them over at once. If two types shared a WarTypeId, only the later one would
    // remain.
    for (auto config : std::initializer_list<FamilyWarRuntimeConfig*>{new BorderConflictWarConfig, new VassalWarConfig,
                                                                      new OuterFactionRebellionWarConfig,
                                                                      new NeighborInvasionWarConfig}) {
      (*filled)[config->WarTypeId()] = std::unique_ptr<FamilyWarRuntimeConfig>(config);
    }
    return filled;
  }();
  return *map;
}

}  // namespace qelmara

// FamilyManager's steps at a new game and round each year's turn. Their order is behaviour: they
// share the world's random stream. A death in any of them can end a clan, the player's too, so no
// family is held from one step to the next.

#include "config/enums/family_behavior.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/branches/loyalty/family_faction_loyalty_pass.h"
#include "gameplay/branches/rebellion/outer_faction_intrigue_pass.h"
#include "gameplay/branches/rebellion/outer_faction_rebellion_pass.h"
#include "gameplay/branches/rebellion/servant_faction_leave_pass.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/settlement/household_taste_upgrade_pass.h"
#include "gameplay/families/settlement/player_annual_settlement_pass.h"
#include "gameplay/rival_clans/development/npc_clan_atmosphere_pass.h"
#include "gameplay/rival_clans/development/npc_clan_development_pass.h"
#include "gameplay/rival_clans/diplomacy/family_envoy_protocol.h"
#include "gameplay/rival_clans/diplomacy/family_treasury_protocol.h"
#include "gameplay/rival_clans/schemes/family_scheme_annual_refresh_pass.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/rival_clans/war/family_army_annual_pass.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/rival_clans/war/neighbor_invasion_war_pass.h"

namespace qelmara {

// Both loops walk a list made at that moment, so a clan registered during a loop neither upsets it
// nor is visited by it. The graph is built before the later steps, so that any of them can ask for
// neighbours.
void FamilyManager::GameInit() {
  for (Family* clan : GetNpcFamilies()) NpcClanDevelopmentPass::InitAspirationIfNeeded(clan);
  RebuildFamilyProximityGraph();
  FamilyFactionHelper::MigrateOrEnsurePlayerFactions();
  DomesticStaffProtocol::SyncAllRosters(myFamily());
  for (Family* clan : GetNpcFamilies()) FamilyArmyHelper::EnsureInitializedToCapIfEmpty(clan);
  FamilyTreasuryProtocol::EnsureAllRefreshed();
}

// myFamily() is asked again at each use, and may be null by then if an earlier step ended the
// player's clan. The clean-up stands last, to catch external factions that the steps above have
// emptied.
void FamilyManager::GameTurnEnd() {
  PlayerAnnualSettlementPass::Run();
  HouseholdTasteUpgradePass::Run();
  NpcClanDevelopmentPass::Run();
  FamilyEnvoyProtocol::ApplyAnnualTick();
  FamilyArmyAnnualPass::Run();
  FamilyFactionMemberHelper::RefreshAllKeyRoleIds(myFamily());
  OuterFactionIntriguePass::Run();
  FamilyFactionLoyaltyPass::Run();
  FamilyFactionHouseholdHelper::ApplyMainHouseInfluenceDelta(myFamily());
  FamilyFactionHelper::CleanupEmptyExternalFactions();
}

void FamilyManager::GameTurnStart() {
  ClearFamilyWorkRedDot();
  // Land may have changed hands since the last rebuild, so the graph is brought level before the
  // steps below can ask who borders whom.
  RebuildFamilyProximityGraph();
  FamilySchemeAnnualRefreshPass::Run();
  FamilySchemeManager::Instance().OnTurnStart();
  ClearTurnInteractUsage();
  NpcClanAtmospherePass::DriftAll();
  FamilyTreasuryProtocol::EnsureAllRefreshed();
  ServantFactionLeavePass::Run();
  OuterFactionRebellionPass::Run();
  NeighborInvasionWarPass::Run();
}

void FamilyManager::ClearTurnInteractUsage() {
  // Walks the registry's own list, which is fine because resetting marks founds no clan. Fallen
  // clans are not skipped; only those without an Npc() part are.
  for (Family* family : families_) {
    if (FamilyNpcInteract* npc = family->Npc()) npc->ClearTurnInteractUsage();
  }
}

}  // namespace qelmara

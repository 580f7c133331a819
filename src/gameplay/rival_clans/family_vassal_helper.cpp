/*
 * Keeps vassalage as one suzerain id in the vassal's Npc part and derives everything else from it.
 * A clan serves the player when that id equals the player's family id; a null clan or one without
 * an Npc part reads as 0. The yearly settlement gathers the vassals afresh, looks up each one's
 * tribute by level and adds it to the player's goods.
 */
#include "gameplay/rival_clans/family_vassal_helper.h"

#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "messages/family.h"

namespace qelmara {

FamilyId FamilyVassalHelper::GetSuzerainFamilyId(const Family* family) {
  const FamilyNpcInteract* npc = family != nullptr ? family->Npc() : nullptr;
  return npc != nullptr ? npc->Proto().suzerain_family_id() : 0;
}

void FamilyVassalHelper::SetSuzerain(Family* vassal, FamilyId suzerainFamilyId) {
  FamilyNpcInteract* npc = vassal != nullptr ? vassal->Npc() : nullptr;
  if (npc != nullptr) npc->Proto().set_suzerain_family_id(suzerainFamilyId);
}

void FamilyVassalHelper::MakePlayerVassal(Family* npc) {
  const Family* player = FamilyManager::Instance().myFamily();
  if (npc == nullptr || player == nullptr) return;
  SetSuzerain(npc, player->familyId());
}

bool FamilyVassalHelper::IsVassalOfPlayer(const Family* family) {
  const Family* player = FamilyManager::Instance().myFamily();
  return family != nullptr && family->IsNpcEstate() && player != nullptr &&
         GetSuzerainFamilyId(family) == player->familyId();
}

// Both clans need an estate. The centre cell is added to a copy of the clan's cells, and the
// search stops at the first cell that touches the player's land.
bool FamilyVassalHelper::IsAdjacentToPlayer(const Family* npc) {
  const Family* player = FamilyManager::Instance().myFamily();
  if (npc == nullptr || player == nullptr || !npc->HasEstate() || !player->HasEstate()) return false;
  std::vector<Cell> cells = npc->posList();
  cells.push_back(npc->centerPos());
  for (const Cell cell : cells) {
    if (MapBuildTerrain::IsAdjacentToFamilyLand(player, cell)) return true;
  }
  return false;
}

int FamilyVassalHelper::GetPlotCount(const Family* family) {
  return family != nullptr ? static_cast<int>(family->posList().size()) : 0;
}

// Index 0 of the table is only a filler: a level outside 1 to 7 is paid as level 1. So level 7
// gives 12000, while levels 0 and 9 both give 500.
int FamilyVassalHelper::GetAnnualTributeCopper(const Family* vassal) {
  if (vassal == nullptr) return 0;
  const int levelId = vassal->level();
  const bool known = levelId >= 1 && levelId < static_cast<int>(TributeByLevelId.size());
  return TributeByLevelId[static_cast<std::size_t>(known ? levelId : 1)];
}

std::vector<Family*> FamilyVassalHelper::CollectPlayerVassals() {
  std::vector<Family*> vassals;
  const Family* player = FamilyManager::Instance().myFamily();
  if (player == nullptr) return vassals;
  for (Family* family : FamilyManager::Instance().GetFamilies()) {
    // Destroyed clans are left out here, so they pay no tribute even if their suzerain id still
    // names the player.
    if (family->IsNpcEstate() && !family->IsDestroyed() && GetSuzerainFamilyId(family) == player->familyId()) {
      vassals.push_back(family);
    }
  }
  return vassals;
}

int FamilyVassalHelper::SettleAnnualTributeToPlayer() {
  int paid = 0;
  for (const Family* vassal : CollectPlayerVassals()) {
    const int tribute = GetAnnualTributeCopper(vassal);
    if (tribute <= 0) continue;
    // The tribute is added as item 1 and nothing is deducted from the vassal.
    ItemProtocol::AddItem(1, tribute);
    paid += tribute;
  }
  return paid;
}

}  // namespace qelmara

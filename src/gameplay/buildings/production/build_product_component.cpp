/*
 * Closes the year on the player's estate. Sale copper still waiting from the last turn end goes
 * into the items, the newly expected sale takes its place, and finished nodes then gain specialty
 * progress.
 */
#include "gameplay/buildings/production/build_product_component.h"

#include "core/global_defines.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/settlement/player_annual_settlement_pass.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"

namespace qelmara {

void BuildProductComponent::GameTurnEnd() {
  const Family* player = FamilyManager::Instance().myFamily();
  if (player == nullptr) return;

  // Copper that was left lying all year is not lost.
  BuildManager& buildings = BuildManager::Instance();
  if (buildings.HasUncollectedSaleCopper()) {
    // Read before the clear, since the same sum is added to the items and noted for the
    // settlement.
    const int left = buildings.UncollectedSaleCopperCount();
    buildings.ClearUncollectedSaleCopper();
    ItemManager::Instance().AddItem(GlobalDefines::item_铜币_ID, left);
    PlayerAnnualSettlementPass::NoteSaleCollectedAtTurn(left);
  }
  // Comes after the payout above. Set earlier, it would overwrite the old sum and be paid out at
  // once.
  buildings.SetUncollectedSaleCopper(YearLedgerSnapshot::CalcExpectedSaleCopper(player));

  for (BuildIndustryNode* node : player->GetIndustryNodeBuildList()) {
    if (!node->IsConstructionComplete() || node->specialtyItemId() == 0) continue;
    node->AddSpecialtyProgress(std::max(node->GetAnnualSpecialtyProgressGain(), 0));
    node->GrantSpecialtyFromProgress();
  }
}

}  // namespace qelmara

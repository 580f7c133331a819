/*
 * Brings the player's land up to the nearest rival clan's and sets a scheme's item quest going.
 * TouchNearestRival picks its goal by hex distance from the player's centre, then buys one cell at
 * a time through MapProtocol, rebuilding the proximity graph after each purchase. StartItemQuest
 * fills in a scheme by hand, lets the quest's handler accept the step, and only then gives the
 * scheme to the manager.
 */
#include "support/test_schemes.h"

#include <gtest/gtest.h>

#include <climits>

#include "config/tables/tb_family_scheme_quest.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_submit_item_quest.h"
#include "messages/family_scheme.h"

namespace qelmara {
namespace {

constexpr int kMostCellsBought = 6;

// The rival's cell nearest the player's seat.
Cell NearestRivalCell(const Family& player, Family*& rival) {
  // Only a strictly smaller distance replaces the best, so the first clan and cell found win a
  // tie. If no rival owns a cell, `rival` keeps the value it came with.
  Cell nearest{};
  int best = INT_MAX;
  for (Family* clan : FamilyManager::Instance().GetNpcFamilies()) {
    for (const Cell cell : clan->posList()) {
      if (const int distance = HexMetrics::GetDistance(player.centerPos(), cell); distance < best) {
        best = distance;
        nearest = cell;
        rival = clan;
      }
    }
  }
  return nearest;
}

}  // namespace

Family& TouchNearestRival() {
  FamilyManager& families = FamilyManager::Instance();
  Family& player = *families.myFamily();
  Family* rival = nullptr;
  const Cell goal = NearestRivalCell(player, rival);
  EXPECT_NE(rival, nullptr);
  // The player buys the free cells on the way, as a player reaching for a neighbour would.
  ItemManager::Instance().AddItem(1, 20000);
  // Lands that already touch buy nothing, and six purchases are the limit.
  for (int bought = 0; bought < kMostCellsBought && !families.IsLandNearbyFamily(player.familyId(), rival->familyId());
       ++bought) {
    Cell next{};
    // The best starts afresh for each purchase, so a cell farther from the goal than the last one
    // is still taken when nothing nearer is free. Among the candidates, distance 3 beats 4.
    int best = INT_MAX;
    for (const Cell owned : std::vector<Cell>(player.posList())) {
      for (const Cell cell : HexMetrics::GetNeighbors(owned)) {
        const int distance = HexMetrics::GetDistance(cell, goal);
        if (!families.IsPosHasOwner(cell) && MapBuildTerrain::CanBuyLandAt(cell) && distance < best) {
          best = distance;
          next = cell;
        }
      }
    }
    // INT_MAX here means that no neighbouring cell was both free and buyable. A refused purchase
    // ends the search too, and the check after the loop reports whether the lands touch.
    if (best == INT_MAX || !MapProtocol::BuyPos(player.familyId(), next)) break;
    families.RebuildFamilyProximityGraph();
  }
  rival->SetFamilyLevelId(1);
  EXPECT_TRUE(families.IsLandNearbyFamily(player.familyId(), rival->familyId()));
  return *rival;
}

const msg::SchemeStepProgress* StartItemQuest(cfg::SchemeLine line, int schemeId, int questId, FamilyId rivalId) {
  const cfg::FamilySchemeQuest* quest = Table<cfg::TbFamilySchemeQuest>().GetOrDefault(questId);
  if (quest == nullptr) return nullptr;
  msg::ActiveScheme active;
  active.set_scheme_id(schemeId);
  active.set_target_family_id(rivalId);
  active.set_state(::FamilyScheme::ACTIVE_SCHEME_RUNNING);
  active.set_current_step_order(2);
  // Only the second step is entered, so it sits at index 0 although its order is 2.
  msg::SchemeStepProgress& step = *active.add_steps();
  step.set_step_order(2);
  step.set_quest_id(questId);
  // Acceptance comes before SetActive, so a refused quest leaves the manager's active scheme as it
  // was.
  if (!FamilySchemeSubmitItemQuestHandler().OnAccept({}, step, *quest)) return nullptr;
  step.set_state(::FamilyScheme::SCHEME_STEP_IN_PROGRESS);
  FamilySchemeManager& schemes = FamilySchemeManager::Instance();
  schemes.SetActive(line, active);
  // Read back from the manager, because the local scheme ends with this function.
  return &schemes.GetActive(line)->steps(0);
}

}  // namespace qelmara

/*
 * Checks two sets of rules between clans: the conditions that allow an interaction, and the choice
 * of a neighbouring cell to take. For conditions, the yes or no answer, the refusal text and the
 * displayed list are compared on the same input, so that they cannot drift apart. For land, the
 * tests first collect the candidates on the border and then pick the one that touches the fewest
 * of the victim's cells.
 */
#include <gmock/gmock.h>

#include "config/tables/tb_land_tile.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/rival_clans/diplomacy/family_clan_interact_cond_util.h"
#include "gameplay/rival_clans/family_adjacent_steal_util.h"
#include "messages/family.h"
#include "support/test_clans.h"
#include "support/test_tables.h"
#include "support/worlds/test_map.h"

namespace qelmara {
namespace {

using cfg::InteractAttrType;
using cfg::OpType;
using Util = FamilyClanInteractCondUtil;

TEST(ClanConditions, ExplainTheFirstFailureInListOrderAndShowTheList) {
  Family& clan = MakeRivalClan();
  // Both conditions fail at first, 800 against <500 and 10 against ≥30, yet the refusal names just
  // the one listed first. Once the reserve is 100, the second is named.
  clan.Npc()->SetGrace(10);
  clan.Npc()->SetBuildReserve(800);
  const std::vector<cfg::FamInteractTriggerCond> conds{{InteractAttrType::营建储备, OpType::小于, 500},
                                                       {InteractAttrType::恩义, OpType::大于等于, 30}};
  EXPECT_EQ(Util::FormatTriggerCond(conds), "资金储备<500,恩义≥30");
  EXPECT_FALSE(Util::CanExecute(&clan, conds, 0, 0, nullptr));
  EXPECT_EQ(Util::TriggerCondRefusal(&clan, conds), "资金储备需<500（当前800）");

  clan.Npc()->SetBuildReserve(100);
  EXPECT_EQ(Util::TriggerCondRefusal(&clan, conds), "恩义需≥30（当前10）");
  // Exactly 30 satisfies ≥30, and the refusal becomes empty when execution is allowed.
  clan.Npc()->SetGrace(30);
  EXPECT_TRUE(Util::CanExecute(&clan, conds, 0, 0, nullptr));
  EXPECT_EQ(Util::TriggerCondRefusal(&clan, conds), std::nullopt);
}

TEST(ClanConditions, EmptyListHoldsOnlyForARivalAndMissingClanIsNamed) {
  Family& rival = MakeRivalClan();
  Family& player = MakePlayerClan();
  EXPECT_TRUE(Util::CanExecute(&rival, {}, 0, 0, nullptr));
  EXPECT_EQ(Util::TriggerCondRefusal(&rival, {}), std::nullopt);
  // The target is checked before the list, so even an empty list fails for the player's own clan,
  // with the same text as for a null pointer.
  EXPECT_FALSE(Util::CanExecute(&player, {}, 0, 0, nullptr));
  EXPECT_FALSE(Util::CanExecute(nullptr, {}, 0, 0, nullptr));
  EXPECT_EQ(Util::TriggerCondRefusal(&player, {}), "目标家族不存在");
  EXPECT_EQ(Util::TriggerCondRefusal(nullptr, {}), "目标家族不存在");
  EXPECT_EQ(Util::FormatTriggerCond({}), "无");
}

TEST(ClanConditions, ComparisonsAndOutOfRangeValues) {
  struct Case {
    int current;
    // A plain int lets the table include the values 5 and -1, for which no comparison holds.
    int op;
    int threshold;
    bool holds;
  };
  Family& clan = MakeRivalClan();
  // In these cases 0 to 4 act as <, ≤, ≥, > and =, each tried with one value that holds and one
  // that fails.
  for (const Case c : {Case{4, 0, 5, true}, Case{5, 0, 5, false}, Case{5, 1, 5, true}, Case{6, 1, 5, false},
                       Case{5, 2, 5, true}, Case{4, 2, 5, false}, Case{6, 3, 5, true}, Case{5, 3, 5, false},
                       Case{5, 4, 5, true}, Case{4, 4, 5, false}, Case{5, 5, 5, false}, Case{5, -1, 0, false}}) {
    clan.Npc()->Proto().set_harmony(c.current);
    const cfg::FamInteractTriggerCond cond{InteractAttrType::和谐, static_cast<OpType>(c.op), c.threshold};
    // The braces make a list of one from the address of the condition and a length of 1.
    EXPECT_EQ(Util::CanExecute(&clan, {&cond, 1}, 0, 0, nullptr), c.holds)
        << c.current << " op " << c.op << " " << c.threshold;
  }
  const auto unknownOp = static_cast<OpType>(7);
  const auto unknownAttr = static_cast<InteractAttrType>(9);
  // An unknown comparison is shown as a question mark, and an unknown attribute as its number.
  EXPECT_EQ(Util::FormatTriggerCond({{{InteractAttrType::和谐, unknownOp, 5}, {unknownAttr, OpType::小于, 5}}}),
            "和谐?5,9<5");
  clan.Npc()->Proto().set_harmony(40);
  // An unknown attribute is read as 0, so ≥1 fails and the text shows 0 as the current value.
  EXPECT_EQ(Util::TriggerCondRefusal(&clan, {{{unknownAttr, OpType::大于等于, 1}}}), "9需≥1（当前0）");
  EXPECT_EQ(Util::TriggerCondRefusal(&clan, {{{InteractAttrType::和谐, OpType::小于, 40}}}), "和谐需<40（当前40）");
}

// The player holds the home and the cell beside the sea; the rival holds every cell round them.
struct Border {
  Family* player;
  Family* rival;
  Cell rivalCenter;
};

Border SurroundedPlayer() {
  Family& player = test_map::SetUp();
  const Cell seaside{6, 4};
  FamilyManager::Instance().AddPos(player.familyId(), seaside);
  const Cell rivalCenter = HexMetrics::GetNeighbor(test_map::kHome, HexDirection::W);
  // The centre is entered first. It is also a neighbour of the home, and the search below keeps it
  // from being added twice.
  std::vector<Cell> cells{rivalCenter};
  for (const Cell owned : {test_map::kHome, seaside}) {
    for (const Cell cell : HexMetrics::GetNeighbors(owned)) {
      // Cells of the sea are not sorted out here, so the rival owns them too and the collector
      // itself has to leave them out.
      if (!player.ExistPos(cell) && std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    }
  }
  Family& rival = MakeRivalClan({.surname = "王", .cells = cells});
  return {&player, &rival, rivalCenter};
}

TEST(AdjacentLand, CollectsEachBorderCellOnceAndNeverTheCentreTheSeaOrBeyondTheRings) {
  const Border border = SurroundedPlayer();
  // The leftover entry belongs to nobody, so the ownership check below fails if the output is not
  // cleared first.
  std::vector<Cell> found{{9, 9}};
  FamilyAdjacentStealUtil::CollectStealableAdjacentTiles(border.player, border.rival, found);
  ASSERT_FALSE(found.empty());
  std::vector<Cell> unique = found;
  // std::unique compares neighbours alone, so equal cells must be brought together by sorting. The
  // copy leaves the found order untouched.
  std::sort(unique.begin(), unique.end(), [](Cell a, Cell b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
  EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end());
  for (const Cell cell : found) {
    EXPECT_NE(cell, border.rivalCenter);
    EXPECT_NE(cell.x, 7) << "the sea";
    EXPECT_LT(HexMetrics::GetDistance(test_map::kHome, cell), 3);
    EXPECT_TRUE(border.rival->ExistPos(cell));
  }
  // The seaside cell is two rings out, so its eastern land neighbours lie on the third ring and are left out.
  EXPECT_THAT(found, ::testing::Not(::testing::Contains(Cell{6, 5})));

  // After this row is added, the cell left out above is collected. The call passes just the
  // rival's id and still finds cells beside the player's land.
  AddRows<cfg::TbLandTile>({{4, {1, 40}}});
  FamilyAdjacentStealUtil::CollectStealableAdjacentTiles(border.rival->familyId(), found);
  EXPECT_THAT(found, ::testing::Contains(Cell{6, 5}));

  // A missing victim must clear the earlier results, not leave them standing.
  FamilyAdjacentStealUtil::CollectStealableAdjacentTiles(border.player, nullptr, found);
  EXPECT_TRUE(found.empty());
  FamilyAdjacentStealUtil::CollectStealableAdjacentTiles(border.rival->familyId() + 100, found);
  EXPECT_TRUE(found.empty());
}

TEST(AdjacentLand, PrefersTheCellOnTheVictimsFringe) {
  const Border border = SurroundedPlayer();
  const Family* rival = border.rival;
  std::vector<Cell> found;
  FamilyAdjacentStealUtil::CollectStealableAdjacentTiles(border.player, rival, found);
  // A hexagon has six neighbours, so any real count is below the starting value of 7.
  int fewest = 7;
  for (const Cell cell : found) fewest = std::min(fewest, FamilyAdjacentStealUtil::CountAdjacentOwnedBy(cell, rival));
  // Several cells can tie for the fewest, so one pick would prove little; all twenty must stay
  // among the lowest.
  for (int i = 0; i < 20; ++i) {
    Cell picked;
    ASSERT_TRUE(FamilyAdjacentStealUtil::TryPickPreferredTile(found, rival, picked));
    EXPECT_EQ(FamilyAdjacentStealUtil::CountAdjacentOwnedBy(picked, rival), fewest);
  }

  // One candidate touches two of the victim's cells, the other one.
  Family& victim = MakeRivalClan({.surname = "赵", .cells = {{20, 20}, {21, 20}, {23, 20}}});
  const std::vector<Cell> pair{{22, 20}, {24, 20}};
  // The cell at x 22 lies between the victim's 21 and 23, while the one at 24 touches 23 alone, so
  // index 1 is preferred.
  EXPECT_EQ(FamilyAdjacentStealUtil::CountAdjacentOwnedBy(pair[0], &victim), 2);
  for (int i = 0; i < 20; ++i) {
    int index = -1;
    ASSERT_TRUE(FamilyAdjacentStealUtil::TryPickPreferredIndex(pair, &victim, index));
    EXPECT_EQ(index, 1);
  }

  int index = 5;
  // This overload takes one owner for each candidate. With two candidates and one owner it refuses
  // and sets the index to -1.
  const std::vector<const Family*> oneOwner{&victim};
  EXPECT_FALSE(FamilyAdjacentStealUtil::TryPickPreferredIndex(pair, oneOwner, index));
  EXPECT_EQ(index, -1);
  Cell none{1, 1};
  // Failure resets the output to a default cell, so an earlier value cannot pass for a pick.
  EXPECT_FALSE(FamilyAdjacentStealUtil::TryPickPreferredTile({}, &victim, none));
  EXPECT_EQ(none, Cell{});
  EXPECT_FALSE(FamilyAdjacentStealUtil::TryPickPreferredTile(pair, nullptr, none));
  EXPECT_EQ(FamilyAdjacentStealUtil::CountAdjacentOwnedBy(pair[0], nullptr), 0);
}

}  // namespace
}  // namespace qelmara

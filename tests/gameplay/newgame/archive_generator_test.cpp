/*
 * Builds new saves from a player's choices and reads the resulting messages directly, without
 * loading them into the managers. The first tests run the whole ArchiveGenerator, with table rows
 * added or replaced to make the outcome countable. Others call one initializer on a hand-built
 * root, which shows what that step needs from the steps before it.
 */
#include "gameplay/newgame/archive_generator.h"

#include <gmock/gmock.h>

#include <tuple>

#include "base/diagnostics/errors.h"
#include "config/tables/tb_family_border_color.h"
#include "config/tables/tb_family_spawn_point.h"
#include "config/tables/tb_role_gen_attr.h"
#include "config/tables/tb_role_gen_origin.h"
#include "core/random/game_rng.h"
#include "gameplay/map/grid/grid_pos.h"
#include "gameplay/newgame/world/family_initializer.h"
#include "gameplay/newgame/world/scenic_chest_initializer.h"
#include "messages/estate/build.h"
#include "messages/family.h"
#include "messages/save/main.h"
#include "support/recorders/log_capture.h"
#include "support/test_tables.h"
#include "support/worlds/new_world.h"

namespace qelmara {
namespace {

using testing::ElementsAre;

TEST(ArchiveGenerator, TheChoicesShapeTheFounderAndTheClan) {
  NewSaveData choices = MakeChoices({.origin = 9, .talent = 9, .guideEnabled = true});
  // Id 9 is given to one row in each table, so the two bonuses can be told apart from the real
  // rows: 2 from the origin and 3 from the talent make the 5 expected below, on top of what the
  // starting place adds. The origin row sets no money, hence the empty money list.
  AddRows<cfg::TbRoleGenOrigin>({{.Id = 9, .AddAttrValues = {.Rites = 2}}});
  AddRows<cfg::TbRoleGenAttr>({{.Id = 9, .AddAttrValues = {.Rites = 3}}});
  // No border colour has this index, so the clan gets the last row of the colour table.
  choices.selectBorderColorIndex = 999;
  choices.generationNamesEnabled = true;
  choices.generationChars = {"仁", "义", "礼", "智", "信", "温", "良", "恭", "俭", "让"};
  const auto root = ArchiveGenerator::GetNewArchive(choices);

  const int startBonus = Table<cfg::TbFamilySpawnPoint>().DataList()[0].AddAttrValues.Rites;
  EXPECT_EQ(root->role_module().role_list(0).six_arts().property().rites(), 5 + startBonus);
  EXPECT_EQ(root->item_module().money_list_size(), 0);
  EXPECT_EQ(root->family_module().families(0).landed().estate().border_color_index(),
            Table<cfg::TbFamilyBorderColor>().DataList().back().Id);
  EXPECT_EQ(root->family_module().next_id(), root->family_module().families_size() + 1);
  EXPECT_TRUE(root->genealogy_module().genealogies(0).generation_names_enabled());
  EXPECT_TRUE(root->guide_module().guide_enabled());
  // The save must hold the stream as it stands after the last draw of generation, or a loaded game
  // would draw differently from one played straight on.
  EXPECT_EQ(root->rng_module().state(), GameRng::Capture().state);

  // Generation names need the full ten characters. With nine the choice is dropped quietly and the
  // archive is still made.
  choices.generationChars.pop_back();
  EXPECT_FALSE(ArchiveGenerator::GetNewArchive(choices)->genealogy_module().genealogies(0).generation_names_enabled());
}

TEST(ArchiveGenerator, ChoicesThatNameNothingStopIt) {
  EXPECT_THROW(ArchiveGenerator::GetNewArchive(MakeChoices({.origin = 99})), InvalidDataError);
  EXPECT_THROW(ArchiveGenerator::GetNewArchive(MakeChoices({.start = 99})), ArgumentError);

  const LogCapture log;
  // The root is empty, so the clan step finds no roles to work with. It logs the missing module
  // and throws.
  msg::GameMainData root;
  NewSaveData choices = MakeChoices();
  EXPECT_THROW(FamilyInitializer().Initialize(root, choices), InvalidOperationError);
  EXPECT_TRUE(log.Has("RoleModule 未初始化"));
}

TEST(ArchiveGenerator, AGreatHouseGrowsAroundTheCentreOfALaterClan) {
  const NewSaveData choices = MakeChoices();
  const auto& points = Table<cfg::TbFamilySpawnPoint>().DataList();
  cfg::FamilySpawnPoint neighbor = points.back();
  neighbor.CenterPos = points[1].CenterPos;
  // The third clan's centre lies right beside the second's, on ground the second would take as it
  // spreads. The centre must stay free although its owner is placed later.
  neighbor.CenterPos.X += 1;
  SetRows<cfg::TbFamilySpawnPoint>({points[0], points[1], neighbor});

  const auto root = ArchiveGenerator::GetNewArchive(choices);
  const auto& greatLand = root->family_module().families(1).landed().estate().owned_positions();
  // A hex cell with its six neighbours makes 7, so a larger estate has grown past its first ring
  // even with one of those cells denied to it.
  EXPECT_GT(greatLand.size(), 7);
  for (const msg::GridPos& pos : greatLand) EXPECT_NE(ToCell(pos), ToCell(neighbor.CenterPos));
}

TEST(ScenicChestInitializer, TrailsShareTheirChestsAndSkipASiteOffTheMap) {
  NewSaveData choices = MakeChoices();
  msg::GameMainData root;
  msg::FamilyInfo& player = *root.mutable_family_module()->add_families();
  *player.mutable_landed()->mutable_estate()->mutable_center_pos() = FromCell({10, 10});
  // The sites at 14 and 12 lie on one line from the residence at (10, 10), so their trails
  // overlap. The third is off the map, and the last is next door with no cell between.
  for (const Cell cell : {Cell{14, 10}, Cell{12, 10}, Cell{-5, 10}, Cell{10, 9}}) {
    msg::BuildInfo& site = *root.mutable_build_module()->add_build_list();
    *site.mutable_pos() = FromCell(cell);
    site.mutable_historic_sceneic_component();
  }

  const LogCapture log;
  ScenicChestInitializer().Initialize(root, choices);
  using Chest = std::tuple<int, int, int, int>;
  std::vector<Chest> chests;
  for (const auto& chest : root.scenic_chest_module().scenic_chest_info().entity()) {
    chests.emplace_back(chest.uid(), chest.grid_x(), chest.grid_y(), chest.quality());
  }
  // Sites hold quality 2 and the trail cells between them quality 1. Cell (11, 10) serves both
  // trails but gets one chest, (12, 10) counts as a site although the longer trail crosses it, and
  // the residence itself gets none. Uids run from 1 without a gap for the skipped site.
  EXPECT_THAT(chests, ElementsAre(Chest{1, 10, 9, 2}, Chest{2, 11, 10, 1}, Chest{3, 12, 10, 2}, Chest{4, 13, 10, 1},
                                  Chest{5, 14, 10, 2}));
  EXPECT_TRUE(log.Has("无法从宅邸 (10, 10, 0) 到达名胜古迹 (-5, 10, 0)"));
}

}  // namespace
}  // namespace qelmara

/*
 * Builds a small known world for tests: it draws the map as text, loads the tables, overrides the
 * prices and templates that the tests count on, then gives the clan its land, its mansion and its
 * copper. The state lives in the game's singletons, so Put and SetCopper act on the world that
 * SetUp left there.
 */
#include "support/worlds/test_map.h"

#include "config/tables/tb_build_main.h"
#include "config/tables/tb_land_tile.h"
#include "core/event_manager.h"
#include "gameplay/buildings/build_info_factory.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/map/tile_map_controller.h"
#include "support/test_clans.h"
#include "support/test_tables.h"

namespace qelmara::test_map {
namespace {

constexpr int kCopper = 1;

GroundController SmallMap() {
  std::string ground = "[ground]\n";
  std::string scenery = "[scenery]\n";
  // Rows run from y = 7 down to 0, each led by its own number; the eight marks after it are
  // columns 0 to 7, so w falls at x = 5 and ~ at x = 7.
  for (int y = 7; y >= 0; --y) {
    ground += fmt::format("{} , , , , , w , ~\n", y);
    scenery += fmt::format("{} . . . T . . . .\n", y);
  }
  return GroundController::Parse(ground + scenery);
}

}  // namespace

Family& SetUp() {
  EventManager::Instance().Init();
  LoadRealTables();
  TileMapController::SetGround(SmallMap());
  SetRows<cfg::TbLandTile>({{1, {kCopper, 10}}, {2, {kCopper, 20}}, {3, {kCopper, 30}}});
  AddRows<cfg::TbBuildMain>({{kFarm, "农庄", cfg::BuildType::产业节点, 2, {kCopper, 400}, ""},
                             {kField, "水田", cfg::BuildType::原料建筑, 0, {kCopper, 100}, ""},
                             {kBridge, "木桥", cfg::BuildType::水面基建, 0, {kCopper, 60}, ""}});
  // The clan must own kHome before the mansion goes up, since Put takes a building's owner from
  // its cell.
  Family& clan = MakePlayerClan({.cells = {kHome}});
  Put(kMansion, kHome);
  SetCopper(1000);
  return clan;
}

BuildBasic& Put(int templateId, Cell cell, int level) {
  auto& builds = BuildManager::Instance();
  BuildBasic& build =
      builds.buildInfoComponent().AddBuildInfo(MakeBuildInfo(builds.GetNextID(), templateId, level, false, cell, true));
  MapProtocol::SyncBuildOwnerByPos(build.unitId());
  return build;
}

void SetCopper(int count) {
  // Empties the purse first, so that count is the exact sum left; zero or less leaves nothing.
  if (Copper() > 0) ItemProtocol::ForceRemoveCopper(Copper());
  if (count > 0) ItemProtocol::AddItem(kCopper, count);
}

int Copper() { return ItemManager::Instance().GetCount(kCopper); }

}  // namespace qelmara::test_map

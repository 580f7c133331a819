/*
 * Supplies a small building economy and puts buildings into it. UseTestEconomy writes the item
 * rows, then uses AddTemplate for each building's main and level rows, and last adds the rows that
 * tie farm, paddy and mill to their goods. AddBuilding registers one building with the shared
 * BuildManager and, given an owner, links the two both ways.
 */
#include "support/worlds/test_estate.h"

#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building.h"
#include "config/tables/tb_building_industry_node_main.h"
#include "config/tables/tb_building_industry_node_single.h"
#include "config/tables/tb_building_market_single.h"
#include "config/tables/tb_building_process_main.h"
#include "config/tables/tb_building_process_single.h"
#include "config/tables/tb_building_resource_main.h"
#include "config/tables/tb_building_resource_single.h"
#include "config/tables/tb_building_school_single.h"
#include "config/tables/tb_building_steward_tier.h"
#include "config/tables/tb_item.h"
#include "gameplay/buildings/build_info_factory.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family.h"
#include "support/test_tables.h"

namespace qelmara {

namespace {

using namespace economy;
using cfg::BuildType;

// Writes one main row and then a row for each level from 1 to levels. The comparisons with id pick
// the extra table for that kind; the bridge matches none and gets only the common rows.
void AddTemplate(int id, BuildType type, int turns, int copper, int levels) {
  AddRows<cfg::TbBuildMain>({{.Id = id, .BuildType = type, .BuildTurn = turns, .BuildCost = {1, copper}}});
  for (int level = 1; level <= levels; ++level) {
    // Level keys follow the template's id, so level 2 of the mill is 3010002. Its price there is
    // 200 of item 1, the copper coin.
    const int key = id + level;
    const cfg::ItemPrice price{1, 100 * level};
    AddRows<cfg::TbBuilding>({{.Id = key, .MainId = id, .Lv = level}});
    if (id == kFarm) AddRows<cfg::TbBuildingIndustryNodeSingle>({{key, price, 40, 3}});
    if (id == kPaddy) AddRows<cfg::TbBuildingResourceSingle>({{key, price, 10 * level}});
    if (id == kMill) AddRows<cfg::TbBuildingProcessSingle>({{key, id, level, price, 5 * level}});
    // Market and school rows are keyed by level alone, without the template's id, so a second
    // template of either kind would reuse the same keys.
    if (id == kMarket) AddRows<cfg::TbBuildingMarketSingle>({{level, price, 1000 * level}});
    if (id == kSchool) AddRows<cfg::TbBuildingSchoolSingle>({{level, level, 3 * level, price}});
  }
}

}  // namespace

void UseTestEconomy() {
  using cfg::ItemType;
  AddRows<cfg::TbItem>({
      {.Id = 1, .Name = "铜币", .Type = ItemType::货币},
      {.Id = 2, .Name = "元宝", .Type = ItemType::货币},
      {.Id = kRice, .Name = "稻谷", .Type = ItemType::物资, .MaxLimit = 99, .Price = {1, 10}},
      {.Id = kMilled, .Name = "精米", .Type = ItemType::物资, .MaxLimit = 99, .Price = {1, 30}},
      {.Id = kRedRice, .Name = "胭脂米", .Type = ItemType::珍品, .MaxLimit = 1, .Price = {1, 100}},
      {.Id = 60002, .Name = "生产令", .Type = ItemType::特殊, .MaxLimit = 99},
  });
  AddTemplate(kFarm, BuildType::产业节点, 2, 1000, 5);
  AddTemplate(kPaddy, BuildType::原料建筑, 1, 300, 10);
  AddTemplate(kMill, BuildType::加工建筑, 1, 500, 3);
  AddTemplate(kMarket, BuildType::功能节点, 0, 0, 3);
  AddTemplate(kBridge, BuildType::水面基建, 0, 200, 1);
  AddTemplate(kSchool, BuildType::学堂, 1, 700, 3);
  SetRows<cfg::TbBuildingIndustryNodeMain>(
      {{.Id = kFarm, .Label = "农庄", .SpecialtyItemId = kRedRice, .NeedProperty = cfg::AttrType::数}});
  SetRows<cfg::TbBuildingResourceMain>({{.Id = kPaddy, .GainItems = kRice}});
  SetRows<cfg::TbBuildingProcessMain>({{.Id = kMill, .ConsumeItems = kRice, .GainItems = kMilled}});
  SetRows<cfg::TbBuildingStewardTier>({{.Id = 1, .AttrMax = 9999, .EfficiencyBp = 10000, .SpecialtyProgress = 20}});
}

BuildBasic& AddBuilding(Family* owner, int templateId, const BuildSpec& spec) {
  BuildManager& buildings = BuildManager::Instance();
  const BuildUnitId unitId = buildings.GetNextID();
  // Unit ids differ, so default cells do too: unit 7 gets (7, -100). A test that places buildings
  // itself should keep clear of that row.
  const Cell cell = spec.cell.value_or(Cell{static_cast<int>(unitId), -100});
  BuildBasic& build = buildings.buildInfoComponent().AddBuildInfo(
      MakeBuildInfo(unitId, templateId, spec.level, /*flipX=*/false, cell, spec.built));
  // Without an owner the building is still registered, but no family id is set and no clan gains
  // its cell.
  if (owner != nullptr) {
    build.SetFamilyId(owner->familyId());
    owner->AddBuild(unitId);
    // A cell that the family already holds is not added a second time.
    if (!owner->ExistPos(cell)) owner->AddPos(cell);
  }
  return build;
}

}  // namespace qelmara

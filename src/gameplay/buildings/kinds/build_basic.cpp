/*
 * Answers questions about one building by joining its saved record with the table rows of its
 * template. Rows are looked up on each call, and a missing row gives a neutral answer, such as an
 * empty name.
 */
#include "gameplay/buildings/kinds/build_basic.h"

#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building.h"
#include "core/global_defines.h"
#include "gameplay/buildings/config_utils.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/grid/grid_pos.h"

namespace qelmara {

bool BuildBasic::IsOccupied() const {
  const Family* player = FamilyManager::Instance().myFamily();
  return player != nullptr && player->ExistPos(pos());
}

const cfg::BuildMain* BuildBasic::mainCfg() const { return ConfigUtils::GetBuildMainCfg(buildId()); }

cfg::BuildType BuildBasic::buildType() const { return ConfigUtils::GetBuildType(buildId()); }

std::string BuildBasic::buildName() const {
  const cfg::BuildMain* row = mainCfg();
  return row != nullptr ? row->Name : "";
}

// Reads the last row's level, so the table must list a template's rows by ascending level.
int BuildBasic::maxLevel() const {
  const auto& rows = Table<cfg::TbBuilding>().GetDataListBymain_id(buildId());
  return rows.empty() ? 1 : rows.back()->Lv;
}

bool BuildBasic::IsConstructionComplete() const {
  const cfg::BuildMain* row = mainCfg();
  return row == nullptr || hasBuildRound() >= row->BuildTurn;
}

// The count stops at BuildTurn: with 3, it climbs from 0 to 3 and further calls change nothing. A
// building without a row counts as complete and gains no turns.
void BuildBasic::AddBuildTurn() {
  if (!IsConstructionComplete()) mainInfo_.set_has_build_round(hasBuildRound() + 1);
}

int BuildBasic::GetAvatarBuildID() const {
  return IsConstructionComplete() ? buildId() : GlobalDefines::BUILD_BUILDING_ID;
}

void BuildBasic::SetPos(Cell cell) { *mainInfo_.mutable_pos() = FromCell(cell); }

}  // namespace qelmara

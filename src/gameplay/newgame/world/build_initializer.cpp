/*
 * Fills the build section with one finished building for each row of the area table, and gives
 * scenic sites their extra component. EstateLayout relies on this having run: it takes its unit
 * ids from next_id and looks up natural features in this build list.
 */
#include "gameplay/newgame/world/build_initializer.h"

#include <algorithm>

#include "config/tables/tb_build_area.h"
#include "config/tables/tb_historic_scenic_level_main.h"
#include "gameplay/buildings/build_info_factory.h"
#include "gameplay/buildings/config_utils.h"
#include "gameplay/buildings/names/industry_node_name_generator.h"
#include "gameplay/map/grid/grid_pos.h"
#include "messages/estate/build.h"
#include "messages/save/main.h"

namespace qelmara {
namespace {

// A turn so long ago that no waiting time is left of it.
constexpr int kNeverStudied = -999;

void AttachScenicComponent(msg::BuildInfo& site) {
  msg::HistoricScenicComponent& scenic = *site.mutable_historic_sceneic_component();
  scenic.set_restore_level(1);
  scenic.set_last_study_index(kNeverStudied);
  // A site with no row in the level table gets the component but no bound industry node.
  if (const auto* row = Table<cfg::TbHistoricScenicLevelMain>().GetOrDefault(site.build_id())) {
    scenic.set_bind_industry_node(row->DefaultBindIndustryNode);
  }
}

}  // namespace

void BuildInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  msg::BuildModule& builds = *root.mutable_build_module();
  builds.mutable_node_prefix_name_info();
  // The names taken in the game before this one are free again.
  IndustryNodeNameGenerator::ForceLoadExistingNames({});

  BuildUnitId lastUnitId = 0;
  for (const cfg::BuildArea& row : Table<cfg::TbBuildArea>().DataList()) {
    msg::BuildInfo& building = *builds.add_build_list();
    building = MakeBuildInfo(row.UnitId, row.TemplateId, row.FlipX, ToCell(row.Pos), /*built=*/true);
    if (ConfigUtils::GetBuildType(row.TemplateId) == cfg::BuildType::名胜古迹) AttachScenicComponent(building);
    lastUnitId = std::max(lastUnitId, row.UnitId);
  }
  // One above the highest id, whatever the order of the rows: ids 4, 9 and 7 give 10, and an empty
  // table gives 1.
  builds.set_next_id(lastUnitId + 1);
}

}  // namespace qelmara

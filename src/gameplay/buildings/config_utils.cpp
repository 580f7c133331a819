/*
 * Resolves a template id, or a building on the map, to its row in the building table. A unit id
 * goes through the registry to the building's template id first, and both that path and the type
 * lookup end in the lookup by template id.
 */
#include "gameplay/buildings/config_utils.h"

#include "config/tables/tb_build_main.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"

namespace qelmara {

const cfg::BuildMain* ConfigUtils::GetBuildMainCfg(int templateId) {
  return Table<cfg::TbBuildMain>().GetOrDefault(templateId);
}

const cfg::BuildMain* ConfigUtils::GetBuildMainCfg(BuildUnitId buildUnitId) {
  const BuildBasic* build = BuildManager::Instance().GetBuild(buildUnitId);
  return build == nullptr ? nullptr : GetBuildMainCfg(build->buildId());
}

cfg::BuildType ConfigUtils::GetBuildType(int templateId) {
  const cfg::BuildMain* row = GetBuildMainCfg(templateId);
  return row != nullptr ? row->BuildType : cfg::BuildType::None;
}

}  // namespace qelmara

/*
 * Implements the behaviour that fields and workshops share, with the kind supplying the tables and
 * the record's component. The template id finds the main row and the level id the level row. The
 * main row's attribute and the record's steward give an efficiency, which then scales the level's
 * yearly output.
 */
#include "gameplay/buildings/kinds/build_works.h"

#include "config/tables/tb_building_process_main.h"
#include "config/tables/tb_building_process_single.h"
#include "config/tables/tb_building_resource_main.h"
#include "config/tables/tb_building_resource_single.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/buildings/stewards/build_steward_util.h"

namespace qelmara {

template <typename Kind>
auto BuildWorks<Kind>::worksMainCfg() const -> const MainRow* {
  return Table<typename Kind::MainTable>().GetOrDefault(buildId());
}

template <typename Kind>
auto BuildWorks<Kind>::worksLevelCfg() const -> const LevelRow* {
  return Table<typename Kind::LevelTable>().GetOrDefault(buildLvId());
}

template <typename Kind>
int BuildWorks<Kind>::gainItemId() const {
  const auto* row = worksMainCfg();
  return row != nullptr ? row->GainItems : 0;
}

template <typename Kind>
cfg::AttrType BuildWorks<Kind>::needProperty() const {
  const auto* row = worksMainCfg();
  return row != nullptr ? row->NeedProperty : cfg::AttrType::None;
}

template <typename Kind>
int BuildWorks<Kind>::outputPerYearAtFull() const {
  const auto* row = worksLevelCfg();
  return row != nullptr ? row->OutputPerYear : 0;
}

// Clearing an empty post writes nothing, so a record without the component does not gain one.
template <typename Kind>
void BuildWorks<Kind>::ClearLeader() {
  if (hasLeader()) SetLeader(0);
}

template <typename Kind>
float BuildWorks<Kind>::GetStewardEfficiency() const {
  return BuildStewardUtil::GetProductionEfficiency(leaderId(), needProperty());
}

template <typename Kind>
int BuildWorks<Kind>::GetStewardEfficiencyPercent() const {
  return BuildStewardUtil::GetProductionEfficiencyPercent(leaderId(), needProperty());
}

// A missing level row enters the scaling as an output of 0.
template <typename Kind>
int BuildWorks<Kind>::EffectiveOutputPerYear() const {
  return BuildStewardUtil::ScaleOutput(outputPerYearAtFull(), GetStewardEfficiency());
}

// The member bodies are visible only in this source file, so other files link against these
// instantiations. A further kind needs its own line here, or its calls will not link.
template class BuildWorks<ResourceWorks>;
template class BuildWorks<ProcessWorks>;

}  // namespace qelmara

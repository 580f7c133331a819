/*
 * Owns the buildings and finds them by unit id or by cell. AddBuildInfo turns a record into the
 * right subclass, appends it to places_ and enters it in the indexes; RemoveBuildInfo takes it out
 * of them and leaves a null place behind. The cell layers store unit ids, so a lookup by cell goes
 * on through buildMap_ to places_. ForceUpdate empties everything and adds the records one by one
 * along the same path.
 */
#include "gameplay/buildings/build_info_component.h"

#include <fmt/format.h>

#include "base/diagnostics/errors.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/config_utils.h"
#include "gameplay/buildings/kinds/build_custom.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/buildings/school/build_school.h"
#include "gameplay/buildings/stewards/build_steward_host.h"

namespace qelmara {

// Defined here because the header only forward-declares BuildBasic, and destroying the owned
// pointers needs the complete type.
BuildInfoComponent::BuildInfoComponent() = default;
BuildInfoComponent::~BuildInfoComponent() = default;

std::unique_ptr<BuildBasic> BuildInfoComponent::CreateBuild(msg::BuildInfo record) {
  // Asking for a mutable component adds it to a record that lacks it.
  switch (ConfigUtils::GetBuildType(record.build_id())) {
    case cfg::BuildType::产业节点:
      return std::make_unique<BuildIndustryNode>(std::move(record));
    case cfg::BuildType::原料建筑:
      record.mutable_resource_component();
      return std::make_unique<BuildResource>(std::move(record));
    case cfg::BuildType::功能节点:
      return std::make_unique<BuildCustom>(std::move(record));
    case cfg::BuildType::名胜古迹:
      return std::make_unique<BuildHistoricScenic>(std::move(record));
    case cfg::BuildType::学堂:
      record.mutable_school_component();
      return std::make_unique<BuildSchool>(std::move(record));
    case cfg::BuildType::加工建筑:
      record.mutable_process_component();
      return std::make_unique<BuildProcess>(std::move(record));
    // Bridges land here as well: they are plain BuildBasic objects and differ by the cell layer
    // they are registered in.
    default:
      return std::make_unique<BuildBasic>(std::move(record));
  }
}

BuildBasic& BuildInfoComponent::AddBuildInfo(msg::BuildInfo record) {
  // Read before the record is moved from. The duplicate check also comes before any change, so a
  // throw leaves the registry as it was.
  const BuildUnitId unitId = record.unit_id();
  if (buildMap_.contains(unitId)) throw InvalidDataError(fmt::format("building {} is already registered", unitId));

  // A new building always goes last, never into a freed place, so that the list keeps the order of building that a
  // save writes and a load reads back.
  const std::size_t place = places_.size();
  // With three places, one of them freed, the newcomer gets index 3.
  places_.push_back(CreateBuild(std::move(record)));
  buildMap_[unitId] = place;

  BuildBasic& build = *places_[place];
  RegisterPos(build.pos(), unitId, build.buildId());
  // These pointers are borrowed from places_ and must leave schools_ before the building is
  // destroyed.
  if (auto* school = dynamic_cast<BuildSchool*>(&build)) schools_.push_back(school);
  return build;
}

void BuildInfoComponent::RemoveBuildInfo(BuildUnitId unitId) {
  const auto found = buildMap_.find(unitId);
  if (found == buildMap_.end()) return;

  // Its steward loses the post with the building.
  if (const auto host = BuildStewardHost::Resolve(unitId); host != nullptr && host->hasLeader()) {
    // Done before any index is touched, so the building is still registered while the call runs.
    BuildProtocol::ClearStewardSilent(unitId, host->leaderId());
  }
  const std::size_t place = found->second;
  // The cell and template id are read from the building itself, so this has to precede the reset
  // below.
  UnregisterPos(places_[place]->pos(), places_[place]->buildId());
  std::erase(schools_, places_[place].get());
  buildMap_.erase(found);
  // The place is emptied, not erased: erasing would shift the later buildings and make their
  // indexes in buildMap_ wrong.
  places_[place].reset();
}

void BuildInfoComponent::ChangeBuildPos(Cell oldCell, Cell newCell, bool flipX) {
  // Where a bridge and a surface building share the cell, the surface building is the one that
  // moves.
  BuildBasic* build = GetBuild(oldCell);
  if (build == nullptr) return;

  // The old cell is released first. When only the flip changes, both cells are the same, and the
  // reverse order would erase the new entry.
  UnregisterPos(oldCell, build->buildId());
  RegisterPos(newCell, build->unitId(), build->buildId());
  build->SetPos(newCell);
  build->SetFlipX(flipX);
}

// Each layer holds one building per cell, and a second registration silently replaces the first.
void BuildInfoComponent::RegisterPos(Cell cell, BuildUnitId unitId, int templateId) {
  LayerOf(templateId)[cell] = unitId;
}

void BuildInfoComponent::UnregisterPos(Cell cell, int templateId) { LayerOf(templateId).erase(cell); }

// Stewards are not cleared as they are in RemoveBuildInfo. A duplicate unit id throws midway, with
// the earlier records already registered.
void BuildInfoComponent::ForceUpdate(std::vector<msg::BuildInfo> records) {
  places_.clear();
  buildMap_.clear();
  pos2BuildId_.clear();
  bridgePos2BuildId_.clear();
  schools_.clear();
  for (msg::BuildInfo& record : records) AddBuildInfo(std::move(record));
}

void BuildInfoComponent::GameTurnStart() {
  for (BuildBasic* build : GetBuilds()) build->AddBuildTurn();
}

void BuildInfoComponent::AddBuildLv(BuildUnitId unitId) {
  if (BuildBasic* build = GetBuild(unitId)) build->SetBuildLv(build->level() + 1);
}

int BuildInfoComponent::GetBuildLv(BuildUnitId unitId) const {
  const BuildBasic* build = GetBuild(unitId);
  return build != nullptr ? build->level() : 0;
}

BuildBasic* BuildInfoComponent::GetBuild(BuildUnitId unitId) const {
  const auto found = buildMap_.find(unitId);
  // An id in buildMap_ always points to a filled place, because removal drops the entry and
  // empties the place together.
  return found != buildMap_.end() ? places_[found->second].get() : nullptr;
}

BuildBasic* BuildInfoComponent::GetBuild(Cell cell) const {
  BuildBasic* surface = GetSurfaceBuild(cell);
  return surface != nullptr ? surface : GetBridgeBuild(cell);
}

std::vector<BuildBasic*> BuildInfoComponent::GetBuilds() const {
  std::vector<BuildBasic*> builds;
  // buildMap_ counts the live buildings only, while places_ also counts the freed places.
  builds.reserve(buildMap_.size());
  for (const auto& build : places_) {
    if (build != nullptr) builds.push_back(build.get());
  }
  return builds;
}

std::vector<msg::BuildInfo> BuildInfoComponent::GetBuildInfos() const {
  std::vector<msg::BuildInfo> records;
  records.reserve(buildMap_.size());
  for (const BuildBasic* build : GetBuilds()) records.push_back(build->mainInfo());
  return records;
}

// Registering and unregistering must pass the same template id, or the entry would be sought in
// the wrong layer and stay behind.
BuildInfoComponent::Layer& BuildInfoComponent::LayerOf(int templateId) {
  return ConfigUtils::GetBuildType(templateId) == cfg::BuildType::水面基建 ? bridgePos2BuildId_ : pos2BuildId_;
}

BuildBasic* BuildInfoComponent::GetBuildIn(const Layer& layer, Cell cell) const {
  const auto found = layer.find(cell);
  return found != layer.end() ? GetBuild(found->second) : nullptr;
}

}  // namespace qelmara

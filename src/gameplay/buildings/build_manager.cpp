/*
 * Keeps the world's buildings through loading, saving and the turn of the year, and answers
 * look-ups by kind and by owner. Placed buildings live in the registry, and the typed getters
 * fetch one there and cast it. Packed-away buildings live apart from it, as counts for a template
 * and level. Load fills the registry, the id counter, the prefix names, the sale copper and the
 * stored counts from the build module, and Save writes these back to it. The turn hooks pass the
 * step on to the components, the schools and the role places.
 */
#include "gameplay/buildings/build_manager.h"

#include <fmt/format.h>

#include "base/diagnostics/errors.h"
#include "base/ranges.h"
#include "core/global_defines.h"
#include "gameplay/buildings/kinds/build_custom.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/buildings/role_place_helper.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/buildings/school/build_school.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/tile_map_controller.h"
#include "messages/save/main.h"

namespace qelmara {

namespace {

// Collects the buildings of one class, or of a class derived from it. The cast yields null for
// other kinds and for a null entry, so both are left out.
template <typename Build>
std::vector<Build*> AllOfClass(const BuildInfoComponent& registry) {
  std::vector<Build*> found;
  for (BuildBasic* build : registry.GetBuilds()) {
    if (auto* typed = dynamic_cast<Build*>(build)) found.push_back(typed);
  }
  return found;
}

// Takes null as not the player's, so both overloads of ExistBuildBelongToPlayer can pass a failed
// look-up straight in.
bool BelongsToPlayer(const BuildBasic* build) {
  return build != nullptr && build->familyId() == FamilyManager::Instance().myFamilyId();
}

}  // namespace

// All records are checked before the first member changes, so a save refused by either check
// leaves this manager as it was. Keep any new check in that first loop.
void BuildManager::Load(msg::GameMainData& data) {
  const msg::BuildModule& module = data.build_module();
  for (const msg::BuildInfo& record : module.build_list()) {
    // The next building takes the id after the counter, which must not be one that stands already.
    if (record.unit_id() > module.next_id()) {
      // With a counter of 40, a record numbered 41 is refused because GetNextID would issue 41
      // again; number 40 passes.
      throw InvalidDataError(fmt::format("存档中的建筑编号 {} 超出计数 {}", record.unit_id(), module.next_id()));
    }
    // Only a damaged slot holds one off the map, and a cell far enough off overflows the neighbour arithmetic.
    if (TileMapController::IsOutOfBounds({record.pos().x(), record.pos().y()})) {
      throw InvalidDataError(
          fmt::format("存档中的建筑 {} 不在地图上 ({}, {})", record.unit_id(), record.pos().x(), record.pos().y()));
    }
  }
  registry_.ForceUpdate(ToVector(module.build_list()));
  nextId_ = module.next_id();
  prefixNames_.ForceUpdate(module.node_prefix_name_info());
  scenicSites_.ForceUpdate();

  const msg::ItemSimpleInfo& sale = module.uncollected_sale_copper();
  // A count under any other item is dropped as 0, and the setter turns a negative one into 0.
  SetUncollectedSaleCopper(sale.template_id() == GlobalDefines::item_铜币_ID ? sale.count() : 0);

  storedBuilds_.clear();
  for (const msg::StoredBuildInfo& stored : module.stored_builds()) {
    // Keeps the rule that a stored count is at least 1, and drops the ids and levels that
    // AddStoredBuild would refuse. Entries that repeat an id and level are not merged here;
    // GetStoredBuildCount sums them all the same.
    if (stored.build_id() > 0 && stored.level() > 0 && stored.count() > 0) {
      storedBuilds_.push_back({stored.build_id(), stored.level(), stored.count()});
    }
  }
}

// The message may still hold entries from before, and add_ appends to them, so each list is
// cleared or assigned anew.
void BuildManager::Save(msg::GameMainData& data) {
  msg::BuildModule& module = *data.mutable_build_module();
  module.set_next_id(nextId_);
  module.clear_build_list();
  // The records are moved out of the list, so GetBuildInfos has to give copies and not the
  // registry's own records.
  for (msg::BuildInfo& record : registry_.GetBuildInfos()) *module.add_build_list() = std::move(record);

  const std::vector<std::string>& prefixes = prefixNames_.usePrefixNames();
  module.mutable_node_prefix_name_info()->mutable_use_prefix_list()->Assign(prefixes.begin(), prefixes.end());

  module.clear_uncollected_sale_copper();
  // With nothing to collect the field stays absent, which Load reads as 0 copper.
  if (HasUncollectedSaleCopper()) {
    module.mutable_uncollected_sale_copper()->set_template_id(GlobalDefines::item_铜币_ID);
    module.mutable_uncollected_sale_copper()->set_count(uncollectedSaleCopper_);
  }

  module.clear_stored_builds();
  for (const StoredBuild& stored : storedBuilds_) {
    msg::StoredBuildInfo& saved = *module.add_stored_builds();
    saved.set_build_id(stored.buildId);
    saved.set_level(stored.level);
    saved.set_count(stored.count);
  }
}

void BuildManager::GameTurnEnd() {
  production_.GameTurnEnd();
  scenicSites_.GameTurnEnd();
  SchoolProtocol::SettleAllSchoolsYearEnd();
}

void BuildManager::GameTurnStart() {
  registry_.GameTurnStart();
  RolePlaceHelper::DispatchMyFamilyYearPlaces();
  scenicSites_.GameTurnStart();
}

// Null means either that no building has this id or that the one found is of another kind; the
// caller cannot tell which. The typed getters below answer in the same way.
BuildIndustryNode* BuildManager::GetIndustryNodeBuild(BuildUnitId unitId) const {
  return dynamic_cast<BuildIndustryNode*>(GetBuild(unitId));
}

BuildIndustryNode* BuildManager::GetIndustryNodeBuild(Cell cell) const {
  return dynamic_cast<BuildIndustryNode*>(GetBuild(cell));
}

BuildResource* BuildManager::GetResourceBuild(BuildUnitId unitId) const {
  return dynamic_cast<BuildResource*>(GetBuild(unitId));
}

BuildResource* BuildManager::GetResourceBuild(Cell cell) const { return dynamic_cast<BuildResource*>(GetBuild(cell)); }

BuildProcess* BuildManager::GetProcessBuild(BuildUnitId unitId) const {
  return dynamic_cast<BuildProcess*>(GetBuild(unitId));
}

BuildProcess* BuildManager::GetProcessBuild(Cell cell) const { return dynamic_cast<BuildProcess*>(GetBuild(cell)); }

BuildSchool* BuildManager::GetSchoolBuild(BuildUnitId unitId) const {
  return dynamic_cast<BuildSchool*>(GetBuild(unitId));
}

BuildSchool* BuildManager::GetSchoolBuild(Cell cell) const { return dynamic_cast<BuildSchool*>(GetBuild(cell)); }

BuildCustom* BuildManager::GetCustomBuild(BuildUnitId unitId) const {
  return dynamic_cast<BuildCustom*>(GetBuild(unitId));
}

BuildCustom* BuildManager::GetCustomBuild(Cell cell) const { return dynamic_cast<BuildCustom*>(GetBuild(cell)); }

BuildHistoricScenic* BuildManager::GetHistoricScenicBuild(BuildUnitId unitId) const {
  return dynamic_cast<BuildHistoricScenic*>(GetBuild(unitId));
}

BuildHistoricScenic* BuildManager::GetHistoricScenicBuild(Cell cell) const {
  return dynamic_cast<BuildHistoricScenic*>(GetBuild(cell));
}

std::vector<BuildIndustryNode*> BuildManager::GetIndustryNodeBuildList() const {
  return AllOfClass<BuildIndustryNode>(registry_);
}

std::vector<BuildHistoricScenic*> BuildManager::GetHistoricScenicBuildList() const {
  return AllOfClass<BuildHistoricScenic>(registry_);
}

// Unlike the two lists above, this one leaves the selection to the registry.
std::vector<BuildSchool*> BuildManager::GetSchoolBuildList() const { return registry_.GetSchools(); }

bool BuildManager::ExistBuildBelongToPlayer(BuildUnitId unitId) const { return BelongsToPlayer(GetBuild(unitId)); }

bool BuildManager::ExistBuildBelongToPlayer(Cell cell) const { return BelongsToPlayer(GetBuild(cell)); }

// Adds up the copies of all levels: two at level 1 and one at level 3 give 3.
int BuildManager::GetStoredBuildCount(int templateId) const {
  int count = 0;
  for (const StoredBuild& stored : storedBuilds_) {
    if (stored.buildId == templateId) count += stored.count;
  }
  return count;
}

// Packs away one copy. A template and level already stored gain one on their count, so no second
// entry arises here; an id or level below 1 changes nothing.
void BuildManager::AddStoredBuild(int templateId, int level) {
  if (templateId < 1 || level < 1) return;

  const auto isSame = [&](const StoredBuild& stored) { return stored.buildId == templateId && stored.level == level; };
  if (StoredBuild* same = FindIf(storedBuilds_, isSame)) {
    ++same->count;
  } else {
    storedBuilds_.push_back({templateId, level, 1});
  }
}

// Takes out one copy of the highest level stored for the template, or answers nullopt when there
// is none. With one copy at level 2 and two at level 5, three calls give 5, 5 and 2, and a fourth
// gives nullopt.
std::optional<int> BuildManager::TryConsumeHighestStoredBuild(int templateId) {
  StoredBuild* highest = nullptr;
  for (StoredBuild& stored : storedBuilds_) {
    if (stored.buildId == templateId && (highest == nullptr || stored.level > highest->level)) highest = &stored;
  }
  if (highest == nullptr) return std::nullopt;

  // Copied before EraseIf, which may remove this entry or move another into its place; the pointer
  // must not be read after that.
  const int level = highest->level;
  --highest->count;
  EraseIf(storedBuilds_, [](const StoredBuild& stored) { return stored.count < 1; });
  return level;
}

// Replaces the amount and does not add to it. Negative input becomes 0, so the field never falls
// below 0.
void BuildManager::SetUncollectedSaleCopper(int count) { uncollectedSaleCopper_ = std::max(count, 0); }

}  // namespace qelmara

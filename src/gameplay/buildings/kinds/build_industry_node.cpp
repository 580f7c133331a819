/*
 * Turns a steward's yearly work at an industry node into whole specialties, and works out what the
 * node supplies to the market. Progress points build up in the record's component; each full
 * measure is taken off as one specialty, which either waits on the node for collection or is
 * handed to the caller. The rates come from the node's level row, the steward's tier and a bound
 * scenic site.
 */
#include "gameplay/buildings/kinds/build_industry_node.h"

#include "base/rounding.h"
#include "config/tables/tb_building_industry_node_main.h"
#include "config/tables/tb_building_industry_node_single.h"
#include "config/tables/tb_building_steward_tier.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/buildings/stewards/build_steward_util.h"
#include "gameplay/families/family_manager.h"

namespace qelmara {

namespace {

// One blank row per table type stands in for a missing one, so callers read its defaults without a
// null check. It is static because the returned reference must outlive the call.
template <typename T>
const typename T::Row& RowOrBlank(int id) {
  static const typename T::Row blank{};
  const auto* row = Table<T>().GetOrDefault(id);
  return row != nullptr ? *row : blank;
}

}  // namespace

const cfg::BuildingIndustryNodeMain& BuildIndustryNode::kindRow() const {
  return RowOrBlank<cfg::TbBuildingIndustryNodeMain>(buildId());
}

const cfg::BuildingIndustryNodeSingle& BuildIndustryNode::levelRow() const {
  return RowOrBlank<cfg::TbBuildingIndustryNodeSingle>(buildLvId());
}

std::string BuildIndustryNode::fullName() const { return prefixName() + kindRow().Label; }

int BuildIndustryNode::specialtyItemId() const { return kindRow().SpecialtyItemId; }

int BuildIndustryNode::resourceBuildTemplateId() const { return kindRow().ResourceBuildId; }

int BuildIndustryNode::processBuildTemplateId() const { return kindRow().ProcessBuildId; }

cfg::AttrType BuildIndustryNode::needProperty() const { return kindRow().NeedProperty; }

// The check keeps a record without the component from gaining an empty one, since SetLeader
// creates it.
void BuildIndustryNode::ClearLeader() {
  if (hasLeader()) SetLeader(0);
}

int BuildIndustryNode::GetStewardEfficiencyPercent() const {
  return BuildStewardUtil::GetEfficiencyPercent(leaderId(), needProperty());
}

// Clamped because progress can exceed a full measure, for instance on a node without a specialty,
// where nothing is ever taken off.
float BuildIndustryNode::specialtyProgressNormalized() const {
  return Clamp01(static_cast<float>(specialtyProgress()) / kProgressPerSpecialty);
}

int BuildIndustryNode::GetBaseSpecialtyProgressPerYear() const { return levelRow().SpecialtyProgressPerYear; }

// A bound site adds its points only while its cell is the player's.
int BuildIndustryNode::GetScenicSpecialtyProgressPerYear() const {
  BuildManager& buildings = BuildManager::Instance();
  const auto siteId = buildings.historicScenicComponent().IsIndustryBoundByHistoricScenic(buildId());
  const BuildHistoricScenic* site = siteId ? buildings.GetHistoricScenicBuild(*siteId) : nullptr;
  return site != nullptr && site->IsOccupied() ? site->specialtyProgressPerYear() : 0;
}

int BuildIndustryNode::GetAnnualSpecialtyProgressGain() const {
  const cfg::BuildingStewardTier* tier = BuildStewardUtil::GetTier(leaderId(), needProperty());
  // Without a tier the base and scenic shares are lost too: 20 base, 10 tier and 5 scenic points
  // give 35 with a tier and 0 without.
  if (tier == nullptr) return 0;
  return GetBaseSpecialtyProgressPerYear() + tier->SpecialtyProgress + GetScenicSpecialtyProgressPerYear();
}

void BuildIndustryNode::SetSpecialtyProgress(int points) {
  EnsureComponent().set_specialty_progress(std::max(points, 0));
}

void BuildIndustryNode::AddSpecialtyProgress(int delta) {
  if (delta != 0) SetSpecialtyProgress(SaturatingAdd(specialtyProgress(), delta));
}

// Keeps the remainder for later: if a specialty took 100 points, 250 would yield 2 and leave 50. A
// node without a specialty returns first, with its progress untouched.
int BuildIndustryNode::TakeFinishedSpecialties() {
  if (specialtyItemId() == 0) return 0;
  const int count = PreviewSpecialtyGrantCount(0);
  SetSpecialtyProgress(specialtyProgress() - count * kProgressPerSpecialty);
  return count;
}

int BuildIndustryNode::GrantSpecialtyFromProgress() {
  const int count = TakeFinishedSpecialties();
  if (count > 0) AddUncollectedSpecialty(specialtyItemId(), count);
  return count;
}

int BuildIndustryNode::AddSpecialtyProgressAndGrant(int delta) {
  AddSpecialtyProgress(delta);
  return TakeFinishedSpecialties();
}

// A negative delta counts as 0, so a preview never falls below what the present progress already
// grants.
int BuildIndustryNode::PreviewSpecialtyGrantCount(int delta) const {
  if (specialtyItemId() == 0) return 0;
  return std::max(SaturatingAdd(specialtyProgress(), std::max(delta, 0)), 0) / kProgressPerSpecialty;
}

// An entry already there decides the item, even at count 0. Its id and the new sum are worked out
// before the setter overwrites that same entry.
void BuildIndustryNode::AddUncollectedSpecialty(int itemId, int count) {
  const msg::ItemSimpleInfo& held = uncollected_specialty();
  SetUncollectedSpecialty(component().has_uncollected_specialty() ? held.template_id() : itemId,
                          SaturatingAdd(held.count(), count));
}

void BuildIndustryNode::SetUncollectedSpecialty(int itemId, int count) {
  msg::ItemSimpleInfo& held = *EnsureComponent().mutable_uncollected_specialty();
  held.set_template_id(itemId);
  held.set_count(count);
}

// Zeroes the count but keeps the entry, so its item id also holds for the next specialties added.
void BuildIndustryNode::ClearUncollectedSpecialty() {
  if (component().has_uncollected_specialty()) EnsureComponent().mutable_uncollected_specialty()->set_count(0);
}

int BuildIndustryNode::marketListCount() const { return levelRow().MarketListCount; }

// Only the player's own nodes need a steward to supply; those of other families use the level
// row's count regardless.
int BuildIndustryNode::GetEffectiveMarketListCount() const {
  if (!hasLeader() && familyId() == FamilyManager::Instance().myFamilyId()) return 0;
  return std::max(marketListCount(), 0);
}

}  // namespace qelmara

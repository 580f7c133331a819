/*
 * Keeps the clans in three structures that must agree: a map that owns them by id, a list of plain
 * pointers in registration order, and an index by official genealogy. RegisterFamily and
 * UnregisterFamily change all three together, and the look-ups only read them. Load empties them,
 * refills them through RegisterFamily, checks the land and then rebuilds the neighbour graph. Save
 * writes the clans in list order, so the order survives a save and a load.
 */
#include "gameplay/families/family_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/diagnostics/errors.h"
#include "core/event_manager.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_factory.h"
#include "gameplay/families/settlement/negative_copper_cross_year_gate.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/map/ground/ground_controller.h"
#include "gameplay/map/tile_map_controller.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/rival_clans/diplomacy/family_clan_interact_handlers.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family.h"
#include "messages/save/main.h"

namespace qelmara {

FamilyManager::FamilyManager()
    : graceInteractActions_(std::make_unique<FamilyGraceInteractActions>()),
      infiltrationInteractActions_(std::make_unique<FamilyInfiltrationInteractActions>()) {}

// Defined here because the header only forward-declares the two interact types, and unique_ptr
// needs the whole type to destroy one.
FamilyManager::~FamilyManager() = default;

namespace {

bool IsStandingRival(const Family* family) {
  return family != nullptr && family->IsNpcEstate() && !family->IsDestroyed();
}

}  // namespace

void FamilyManager::Load(msg::GameMainData& data) {
  // None of these is saved, and none may leak from the game that was open before.
  NegativeCopperCrossYearGate::ClearPendingStarvationPenalty();
  FamilySuccessionManager::Reset();
  familyWorkRedDotActive_ = false;

  const msg::FamilyModule& module = data.family_module();
  playerInfluence_ = module.influence();
  extraUnlockTileCount_ = module.extra_unlock_tile_count();
  playerHasDeclaredWar_ = module.player_has_declared_war();
  myFamilyId_ = module.player_family_id();
  // Set before the clans are registered, since each registration may raise it: a saved counter of
  // 3 with a clan 7 ends at 7, and the next id is 8.
  nextId_ = module.next_id();

  // The plain pointers go before the map that owns the clans, so neither list ever points at a
  // destroyed one.
  families_.clear();
  familiesByOfficialGenealogy_.clear();
  familyMap_.clear();
  for (const msg::FamilyInfo& info : module.families()) {
    RegisterFamily(FamilyFactory::FromProto(info));
  }
  RefuseLandOffTheMap();
  RebuildFamilyProximityGraph();
}

// Only a damaged slot holds land off the map, and a cell far enough off overflows the neighbour arithmetic.
void FamilyManager::RefuseLandOffTheMap() const {
  const GroundController* ground = TileMapController::groundController();
  if (ground == nullptr) return;
  for (const Family* family : families_) {
    // A copy, so that the centre can be added for the check without changing the clan's own land.
    std::vector<Cell> cells = family->posList();
    cells.push_back(family->centerPos());
    for (const Cell cell : cells) {
      if (ground->GetTile(cell) == nullptr) {
        throw InvalidDataError(
            fmt::format("存档中家族 {} 的领地 ({}, {}) 不在地图上", family->familyId(), cell.x, cell.y));
      }
    }
  }
}

void FamilyManager::Save(msg::GameMainData& data) {
  msg::FamilyModule& module = *data.mutable_family_module();
  module.set_influence(playerInfluence_);
  module.set_extra_unlock_tile_count(extraUnlockTileCount_);
  module.set_player_has_declared_war(playerHasDeclaredWar_);
  module.set_next_id(nextId_);
  module.set_player_family_id(myFamilyId_);
  // Adding appends, so without this a second save into the same message would hold every clan
  // twice.
  module.clear_families();
  for (const Family* family : families_) *module.add_families() = FamilyFactory::ToProto(*family);
}

// Answers with fallen clans too. The pointer is borrowed, and holds until the clan is unregistered
// or replaced.
Family* FamilyManager::GetFamily(FamilyId id) const {
  const auto found = familyMap_.find(id);
  return found != familyMap_.end() ? found->second.get() : nullptr;
}

Family* FamilyManager::GetNpcFamily(FamilyId id) const {
  Family* family = GetFamily(id);
  return IsStandingRival(family) ? family : nullptr;
}

// The list is a new one, so clans may be registered while the caller walks it. A clan that falls
// during the walk stays in it.
std::vector<Family*> FamilyManager::GetNpcFamilies() const {
  std::vector<Family*> rivals;
  std::ranges::copy_if(families_, std::back_inserter(rivals), IsStandingRival);
  return rivals;
}

const std::vector<Family*>& FamilyManager::GetFamiliesByOfficialGenealogy(int genealogyId) const {
  // Lets a genealogy without clans answer by reference as well.
  static const std::vector<Family*> kNone;
  const auto found = familiesByOfficialGenealogy_.find(genealogyId);
  return found != familiesByOfficialGenealogy_.end() ? found->second : kNone;
}

bool FamilyManager::IsMyFamilyPlayable() const {
  const Family* family = myFamily();
  return family != nullptr && !family->IsDestroyed() && RoleManager::Instance().GetRole(family->leaderId()) != nullptr;
}

FamilyId FamilyManager::GetNextId() {
  // RegisterFamily keeps the counter at or above each id it takes in, so the first try is normally
  // free: 7 gives 8.
  do {
    ++nextId_;
  } while (familyMap_.contains(nextId_));
  return nextId_;
}

void FamilyManager::EnsureNextIdAtLeast(FamilyId minExclusive) { nextId_ = std::max(nextId_, minExclusive); }

Family& FamilyManager::RegisterFamily(std::unique_ptr<Family> family) {
  Family& added = *family;
  if (Family* replaced = GetFamily(added.familyId())) {
    // The old clan must leave the index and the list while it is still alive, because the
    // assignment to the map below destroys it.
    RemoveFromOfficialGenealogyIndex(*replaced);
    std::ranges::replace(families_, replaced, &added);
  } else {
    families_.push_back(&added);
  }
  familyMap_[added.familyId()] = std::move(family);
  // Genealogy 0 is not indexed, so asking for it finds no clans.
  if (added.officialGenealogyId() != 0) {
    familiesByOfficialGenealogy_[added.officialGenealogyId()].push_back(&added);
  }
  EnsureNextIdAtLeast(added.familyId());
  return added;
}

// The map entry goes last, since erasing it destroys the clan that the two steps before still
// need. The id counter is not lowered.
void FamilyManager::UnregisterFamily(FamilyId id) {
  Family* family = GetFamily(id);
  if (family == nullptr) return;
  RemoveFromOfficialGenealogyIndex(*family);
  std::erase(families_, family);
  familyMap_.erase(id);
}

// Looks under the genealogy the clan has now, so it finds the entry only if that is still the one
// it was registered with.
void FamilyManager::RemoveFromOfficialGenealogyIndex(const Family& family) {
  const auto found = familiesByOfficialGenealogy_.find(family.officialGenealogyId());
  if (found == familiesByOfficialGenealogy_.end()) return;
  std::erase(found->second, &family);
  if (found->second.empty()) familiesByOfficialGenealogy_.erase(found);
}

// The holders of the cell settle the common cases without a walk through the clans. With several
// holders the first standing clan in registration order wins: if fallen clan 3 and standing clan 5
// both hold the cell, the answer is 5.
std::optional<FamilyId> FamilyManager::IsPosHasOwner(Cell cell) const {
  const auto holders = FamilyEstate::HoldersOf(cell);
  if (holders.empty()) return std::nullopt;
  if (holders.size() == 1) {
    // An estate outside the registry, such as one still being laid out, owns nothing.
    const Family* family = GetFamily(holders.front()->ownerFamilyId());
    if (family == nullptr || !family->ExistPos(cell) || family->IsDestroyed()) return std::nullopt;
    return family->familyId();
  }
  for (const Family* family : families_) {
    if (family->ExistPos(cell) && !family->IsDestroyed()) return family->familyId();
  }
  return std::nullopt;
}

std::optional<FamilyId> FamilyManager::IsBuildHasOwner(BuildUnitId unitId) const {
  for (const Family* family : families_) {
    if (family->ExistBuild(unitId) && !family->IsDestroyed()) return family->familyId();
  }
  return std::nullopt;
}

void FamilyManager::AddPos(FamilyId id, Cell cell) {
  if (Family* family = GetFamily(id)) family->AddPos(cell);
}

void FamilyManager::AddBuild(FamilyId id, BuildUnitId unitId) {
  if (Family* family = GetFamily(id)) family->AddBuild(unitId);
}

void FamilyManager::RemoveBuild(FamilyId id, BuildUnitId unitId) {
  if (Family* family = GetFamily(id)) family->RemoveBuild(unitId);
}

void FamilyManager::ModifyExtraUnlockTileCount(int delta) {
  // Never below zero: 2 with a delta of -5 gives 0.
  extraUnlockTileCount_ = std::max(0, extraUnlockTileCount_ + delta);
}

bool FamilyManager::IsFamilyRedDot(FamilyId id) const {
  auto& schemes = FamilySchemeManager::Instance();
  return schemes.NeedShowGraceSchemeOfferRedDot(id) || schemes.NeedShowIntrigueSchemeOfferRedDot(id);
}

bool FamilyManager::NeedShowFamilyWorkRedDot() const {
  // Running out of action points hides the dot but leaves the flag set, so the dot is back once
  // there are points again.
  return familyWorkRedDotActive_ && RoleManager::Instance().ap() > 0;
}

void FamilyManager::ActivateFamilyWorkRedDot() {
  familyWorkRedDotActive_ = true;
  Publish(FamilyWorkRedDotChangedEvent{});
}

void FamilyManager::ClearFamilyWorkRedDot() {
  // Publishes only if the dot was lit, so clearing it at each turn's start is silent otherwise.
  if (std::exchange(familyWorkRedDotActive_, false)) Publish(FamilyWorkRedDotChangedEvent{});
}

}  // namespace qelmara

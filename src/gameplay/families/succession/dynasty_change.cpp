/*
 * Ends a rival clan in one of two ways. Path B copies its estate to a new clan and moves the
 * buildings and living members over; path C clears the buildings and founds nothing. Both then
 * seal the old clan and rebuild the proximity graph, and both return a snapshot of names, turn and
 * place for the caller to announce. The order of steps matters, since later ones change what
 * earlier ones read.
 */
#include "gameplay/families/succession/dynasty_change.h"

#include <algorithm>
#include <string>

#include "base/ranges.h"
#include "config/tables/tb_build_area.h"
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_family_avatar.h"
#include "config/tables/tb_family_border_color.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_family_tradition.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_factory.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/npc_clans/family_lifecycle.h"
#include "gameplay/families/succession/heir_rules.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/map/map_drawer.h"
#include "gameplay/rival_clans/development/npc_clan_development_pass.h"
#include "gameplay/roles/role_basic.h"
#include "messages/family.h"

namespace qelmara {
namespace {

// Sets both the rank stored on the new estate and the rank name announced, so the two agree.
constexpr int kNewLineLevel = GlobalDefines::TIER_寒门;

std::string NewLineLevelName() {
  const auto* level = Table<cfg::TbFamilyLevel>().GetOrDefault(kNewLineLevel);
  return level != nullptr ? level->Name : "寒门";
}

// The old clan still stands here, so the new line never gets its colour.
msg::LandedFamilyProfile InheritProfile(const Family& oldFamily) {
  msg::LandedFamilyProfile profile;
  msg::EstateAssets& estate = *profile.mutable_estate();
  // Copies the whole estate, building list included. The setters below replace single fields of
  // the copy, so they must follow it.
  estate = oldFamily.Proto().landed().estate();
  estate.set_family_level_id(kNewLineLevel);
  estate.set_servant_count(0);
  estate.set_border_color_index(DynastyChange::PickUnusedBorderColor());
  *profile.mutable_npc() = FamilyFactory::CreateDefaultNpcFamilyInfo();
  // The default record must be in place first, because this call writes the portrait into it and
  // returns only the tradition.
  profile.set_tradition_id(DynastyChange::ApplyRandomNpcPresentation(*profile.mutable_npc()));
  return profile;
}

// Fills only what is blank: a founder who already has a book keeps its root and surname, and one
// without gets a personal book.
void EnsureFounderGenealogy(RoleBasic& founder, const std::string& surname) {
  GenealogyManager& books = GenealogyManager::Instance();
  GenealogyBook* book = books.Get(founder.genealogyId());
  if (book == nullptr) book = books.EnsurePersonalGenealogy(&founder);
  if (book == nullptr) return;
  if (book->rootRoleId() == 0) book->SetRootRoleId(founder.id());
  if (book->surname().empty()) book->SetSurname(surname);
}

Family& RegisterNewLine(const Family& oldFamily, RoleBasic& founder) {
  msg::FamilyInfo info;
  *info.mutable_landed() = InheritProfile(oldFamily);
  // A founder without a surname carries on the old clan's name.
  info.set_surname(founder.surname().empty() ? oldFamily.name() : founder.surname());
  // Must run before the genealogy id is read below, as the founder's book may first have to be
  // created.
  EnsureFounderGenealogy(founder, info.surname());
  info.set_id(FamilyManager::Instance().GetNextId());
  info.set_kind(msg::FamilyKind::FAMILY_KIND_NPC_ESTATE);
  info.set_official_genealogy_id(founder.genealogyId());
  info.set_leader_id(founder.id());
  return FamilyManager::Instance().RegisterFamily(FamilyFactory::FromProto(std::move(info)));
}

// The copied estate already lists these buildings, but each building also records its owner, which
// still names the old clan. Ids without a building are skipped.
void ClaimBuildings(const Family& family) {
  for (const BuildUnitId unitId : family.buildList()) {
    if (BuildBasic* building = BuildManager::Instance().GetBuild(unitId)) {
      building->SetFamilyId(family.familyId());
    }
  }
}

void ReleaseBuildings(Family& family) {
  BuildManager& buildings = BuildManager::Instance();
  // Walks a copy, because RemoveBuild changes the family's own list during the loop.
  for (const BuildUnitId unitId : ToVector(family.buildList())) {
    if (!DynastyChange::IsPersistentWorldBuild(unitId)) {
      buildings.buildInfoComponent().RemoveBuildInfo(unitId);
    } else if (BuildBasic* landmark = buildings.GetBuild(unitId)) {
      // A landmark stays on the map with family id 0, meaning no owner; other buildings lose their
      // record altogether.
      landmark->SetFamilyId(0);
    }
    family.RemoveBuild(unitId);
  }
}

TheClanFellUIParam CreateClanFellSnapshot(const Family& family) {
  const cfg::FamilyLevel* level = family.GetLevelCfg();
  return {.familyLevelName = level != nullptr ? level->Name : "",
          .fallTurn = CurrentTurn(),
          .lastLeaderId = family.leaderId(),
          .familySurname = family.name(),
          .landCount = CountOf(family.posList()),
          .industryCount = CountOf(family.GetIndustryNodeBuildList()),
          .totalPopulation = CountOf(family.roleList()),
          .centerPos = family.centerPos()};
}

}  // namespace

TheClanChangeUIParam DynastyChange::ExecutePathB(Family& oldFamily, RoleBasic& newLeader) {
  // Gathered before anyone is moved, since SetFamily below changes who belongs to the old clan.
  // The founder gets no separate step and moves with this list, so newLeader must be a living
  // member of oldFamily.
  const HeirRules::Roles survivors = HeirRules::CollectAllAliveMembers(oldFamily);
  Family& newFamily = RegisterNewLine(oldFamily, newLeader);
  ClaimBuildings(newFamily);
  // The mansion comes down to the new line's rank, as a load would bring it.
  FamilyManager::Instance().SyncFamilyMansionAppearance(newFamily, newFamily.level(), true);
  NpcClanDevelopmentPass::InitAspirationIfNeeded(&newFamily);
  for (RoleBasic* survivor : survivors) survivor->SetFamily(newFamily.familyId());

  // Sealed only after the buildings and survivors have their new owner, so they do not go down
  // with the old clan.
  FamilyLifecycle::SealDestroyed(oldFamily);
  MapDrawer::DrawAll();
  Publish(FamilyKindChangedEvent{newFamily.familyId(), FamilyKind::NpcEstate});
  Publish(FamilyLeaderChangeEvent{});
  FamilyManager::Instance().RebuildFamilyProximityGraph();

  // The old clan is read again after sealing, so its leader id and name must outlast that step.
  return {.changeTurn = CurrentTurn(),
          .oldLeaderId = oldFamily.leaderId(),
          .oldFamilySurname = oldFamily.name(),
          .newLeaderId = newLeader.id(),
          .newFamilySurname = newFamily.name(),
          .newFamilyLevelName = NewLineLevelName(),
          .centerPos = newFamily.centerPos()};
}

TheClanFellUIParam DynastyChange::ExecutePathC(Family& family) {
  // Taken first, because the steps below remove the buildings that it counts.
  const TheClanFellUIParam snapshot = CreateClanFellSnapshot(family);
  // Asked before the clan is stripped and sealed, when the answer still describes its former
  // state.
  const bool wasOnTheMap = family.HasEstate();
  ReleaseBuildings(family);
  FamilyLifecycle::SealDestroyed(family);
  if (wasOnTheMap) MapDrawer::DrawAll();
  FamilyManager::Instance().RebuildFamilyProximityGraph();
  return snapshot;
}

int DynastyChange::PickUnusedBorderColor() {
  const auto& colors = Table<cfg::TbFamilyBorderColor>().DataList();
  for (const auto& color : colors) {
    const auto wearsIt = [&](const Family* family) {
      // Clans without land do not hold a colour back. If landed clans wear the first and third
      // colours, the second is chosen.
      return family->HoldsLand() && family->borderColorIndex() == color.Id;
    };
    if (std::ranges::none_of(FamilyManager::Instance().GetFamilies(), wearsIt)) return color.Id;
  }
  // When every colour is worn the first is shared; an empty table gives 0.
  return colors.empty() ? 0 : colors.front().Id;
}

int DynastyChange::ApplyRandomNpcPresentation(msg::NpcFamilyInfo& npc) {
  const auto& avatars = Table<cfg::TbFamilyAvatar>().DataList();
  if (!avatars.empty()) npc.set_initial_avatar_index(GameRng::Pick(avatars).Id);
  const auto& traditions = Table<cfg::TbFamilyTradition>().DataList();
  // Without any traditions the answer is 0. An empty portrait table likewise leaves the record's
  // portrait as it was.
  return traditions.empty() ? 0 : GameRng::Pick(traditions).Id;
}

bool DynastyChange::IsPersistentWorldBuild(BuildUnitId unitId) {
  // Looked up by unit id, so a listed area counts as landscape even when no building object exists
  // for it.
  if (Table<cfg::TbBuildArea>().GetOrDefault(unitId) != nullptr) return true;
  const BuildBasic* building = BuildManager::Instance().GetBuild(unitId);
  if (building == nullptr) return false;
  const auto* row = Table<cfg::TbBuildMain>().GetOrDefault(building->buildId());
  // Other buildings count by the type of their table row. A missing row answers false, and
  // ReleaseBuildings then removes the building.
  return row != nullptr && (row->BuildType == cfg::BuildType::功能节点 || row->BuildType == cfg::BuildType::名胜古迹 ||
                            row->BuildType == cfg::BuildType::自然造物);
}

}  // namespace qelmara

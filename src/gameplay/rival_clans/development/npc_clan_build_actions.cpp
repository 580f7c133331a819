/*
 * Chooses and carries out what a rival clan does to the map and to itself: buying land, placing,
 * raising or removing buildings, robbing neighbours, or shifting its own decadence and harmony.
 * TryPickTarget checks the clan and hands over to the picker of the behaviour, which fills an
 * ActionTarget; Execute later sends that target to the matching executor. The target carries ids
 * and cells rather than pointers, because the world may change between the two steps, so executors
 * that build, raise or remove look things up and test them again. Pickers share a Survey, whose
 * lists stay as first read, so it must not outlive a change to the map.
 */
#include "gameplay/rival_clans/development/npc_clan_build_actions.h"

#include <algorithm>

#include "base/ordered.h"
#include "base/rounding.h"
#include "config/config_table.h"
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building_industry_node_main.h"
#include "config/tables/tb_family_clan_behavior.h"
#include "config/tables/tb_land_tile.h"
#include "core/event_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "gameplay/map/map_drawer.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/rival_clans/family_adjacent_steal_util.h"

namespace qelmara {
namespace {

using cfg::BuildType;
using cfg::FamilyBehavior;

// Draws one element with equal chance and returns a reference into the list, so the list must
// outlive the use of the result. It must not be empty: a size of 0 would ask for a number from 0
// to -1, which is why callers test for emptiness first.
template <typename List>
const auto& PickOne(const List& list) {
  return list[static_cast<std::size_t>(GameRng::Range(0, static_cast<int>(list.size()) - 1))];
}

// An id without a row in the building table counts as the wrong type, so an unset template id is
// refused along with a mismatched one.
bool HasTemplateOfType(int templateId, BuildType type) {
  const cfg::BuildMain* row = Table<cfg::TbBuildMain>().GetOrDefault(templateId);
  return row != nullptr && row->BuildType == type;
}

// CanBuyLand uses this row count as an exclusive limit on the distance from a clan's centre.
int RingCount() { return static_cast<int>(Table<cfg::TbLandTile>().DataList().size()); }

}  // namespace

// A behaviour without a configuration row is taken to need a target. An atmosphere behaviour that
// lost its row would thus reach PickTargetOfBehavior, find no case there and never be picked.
bool NpcClanBuildActions::NeedsTargetCheck(FamilyBehavior behavior) {
  const cfg::FamilyClanBehavior* row = Table<cfg::TbFamilyClanBehavior>().GetDataBybehavior(behavior);
  return row == nullptr || row->NeedTargetCheck;
}

// These are the two behaviours whose targets come from MakeHostileTarget and name a victim clan.
bool NpcClanBuildActions::IsHostileBehavior(FamilyBehavior behavior) {
  return behavior == FamilyBehavior::掏空私库 || behavior == FamilyBehavior::移花接木;
}

// Read from the clan on the first call and kept. The optional tells "not read yet" from "read and
// empty", so a clan without nodes is not asked again. The list is never refilled, so the returned
// reference holds as long as the survey does.
const std::vector<BuildIndustryNode*>& NpcClanBuildActions::Survey::IndustryNodes() {
  if (!industryNodes_) industryNodes_ = clan_->GetIndustryNodeBuildList();
  return *industryNodes_;
}

// Testing the cells means a terrain and building lookup for those the clan owns, so the result is
// kept for both chain building pickers. It goes stale as soon as something is built or land
// changes hands.
const std::vector<Cell>& NpcClanBuildActions::Survey::IndependentBuildPositions() {
  if (!independentBuildPositions_) independentBuildPositions_ = CollectIndependentBuildPositions(clan_);
  return *independentBuildPositions_;
}

// Shared by the picker for new nodes and by the fallback of the chain building picker.
const std::vector<int>& NpcClanBuildActions::Survey::UnlockedNodeTemplateIds() {
  if (!unlockedNodeTemplateIds_) unlockedNodeTemplateIds_ = CollectUnlockedNodeTemplateIds(clan_);
  return *unlockedNodeTemplateIds_;
}

// Runs a full pick and throws the target away. A later TryPickTarget draws afresh and may settle
// on a different target.
bool NpcClanBuildActions::HasAnyValidTarget(const Family* clan, FamilyBehavior behavior) {
  ActionTarget scratch;
  return TryPickTarget(clan, behavior, scratch);
}

bool NpcClanBuildActions::HasAnyValidTarget(Survey& survey, FamilyBehavior behavior) {
  ActionTarget scratch;
  return TryPickTarget(survey, behavior, scratch);
}

// The target is reset even for a null clan, so a caller that reuses one ActionTarget never sees
// values from an earlier pick.
bool NpcClanBuildActions::TryPickTarget(const Family* clan, FamilyBehavior behavior, ActionTarget& target) {
  if (clan == nullptr) {
    target = ActionTarget{};
    return false;
  }
  // This survey serves a single pick. Callers that weigh several behaviours in a row save the
  // repeated reading by passing their own.
  Survey survey(*clan);
  return TryPickTarget(survey, behavior, target);
}

// The common gate before the pickers. On false the target is left at its defaults: it is cleared
// first, and the pickers write to it only once they are sure to succeed. A new picker has to keep
// to that.
bool NpcClanBuildActions::TryPickTarget(Survey& survey, FamilyBehavior behavior, ActionTarget& target) {
  target = ActionTarget{};
  const Family& clan = survey.clan();
  // Only a standing rival clan with an estate may act. Execute does not repeat this test, so it
  // relies on the target having come through here.
  if (!clan.IsNpcEstate() || clan.IsDestroyed() || !clan.HasEstate()) return false;
  // Behaviours without a target check succeed at once with nothing but the behaviour set, and no
  // random draw is made for them.
  if (!NeedsTargetCheck(behavior)) {
    target.Behavior = behavior;
    return true;
  }
  return PickTargetOfBehavior(survey, behavior, target);
}

bool NpcClanBuildActions::PickTargetOfBehavior(Survey& survey, FamilyBehavior behavior, ActionTarget& target) {
  const Family& clan = survey.clan();
  switch (behavior) {
    case FamilyBehavior::购无主邻格:
      return TryPickBuyLandTarget(clan, target);
    case FamilyBehavior::新建原料建筑:
      return TryPickAddResourceTarget(survey, target);
    case FamilyBehavior::新建加工建筑:
      return TryPickAddProcessTarget(survey, target);
    case FamilyBehavior::新建产业节点:
      return TryPickAddNodeTarget(survey, target);
    case FamilyBehavior::升级产业节点:
      return TryPickUpgradeNodeTarget(survey, target);
    case FamilyBehavior::升级原料建筑:
      return TryPickUpgradeResourceTarget(clan, target);
    case FamilyBehavior::升级加工建筑:
      return TryPickUpgradeProcessTarget(clan, target);
    case FamilyBehavior::移除本族自然造物:
      return TryPickRemoveNaturalTarget(clan, target);
    case FamilyBehavior::建造木浮桥:
      return TryPickBuildBridgeTarget(clan, target);
    case FamilyBehavior::掏空私库:
      return TryPickStealReserveTarget(clan, target);
    case FamilyBehavior::移花接木:
      return TryPickStealLandTarget(clan, target);
    // The behaviours that only shift decadence or harmony have no picker. They end here if the
    // configuration asks for a target check on them.
    default:
      return false;
  }
}

// Draws from the clan's neighbouring cells as listed. Owner, terrain and distance are tested by
// CanBuyLand when the purchase is carried out, so a pick is not yet a promise.
bool NpcClanBuildActions::TryPickBuyLandTarget(const Family& clan, ActionTarget& target) {
  const std::vector<Cell> cells = clan.GetNeighbors();
  if (cells.empty()) return false;
  target.Behavior = FamilyBehavior::购无主邻格;
  target.Pos = PickOne(cells);
  // The direction is taken from the clan's centre to the cell, not from the nearest owned cell.
  target.Direction = ResolveDirection(clan.centerPos(), target.Pos);
  return true;
}

bool NpcClanBuildActions::TryPickAddResourceTarget(Survey& survey, ActionTarget& target) {
  return TryPickAddChainBuildTarget(survey, FamilyBehavior::新建原料建筑, target);
}

bool NpcClanBuildActions::TryPickAddProcessTarget(Survey& survey, ActionTarget& target) {
  return TryPickAddChainBuildTarget(survey, FamilyBehavior::新建加工建筑, target);
}

// Picks a raw material or processing building together with its site. Finished industry nodes come
// first: each one with a valid template for the wanted kind gives one candidate, so two nodes with
// the same template double its chance. Only when no node yields a candidate do the templates of
// unlocked node types stand in.
bool NpcClanBuildActions::TryPickAddChainBuildTarget(Survey& survey, FamilyBehavior behavior, ActionTarget& target) {
  const bool isResource = behavior == FamilyBehavior::新建原料建筑;
  const auto isValid = [isResource](int templateId) {
    return isResource ? BuildProtocol::IsResourceBuildTemplateValid(templateId)
                      : BuildProtocol::IsProcessBuildTemplateValid(templateId);
  };
  struct Candidate {
    BuildUnitId node;
    int templateId;
    Cell site;
  };
  std::vector<Candidate> candidates;
  // A call rather than a stored list, so the free cells are collected only when a node or the
  // fallback really needs them. The survey answers the later calls from what it kept.
  const auto free = [&]() -> const std::vector<Cell>& { return survey.IndependentBuildPositions(); };
  std::vector<Cell> scratch;
  for (const BuildIndustryNode* node : survey.IndustryNodes()) {
    if (!node->IsConstructionComplete()) continue;
    const int templateId = isResource ? node->resourceBuildTemplateId() : node->processBuildTemplateId();
    // Template ids below 1 stand for no building of this kind on the node.
    if (templateId < 1 || !isValid(templateId)) continue;
    Cell site;
    // The site is drawn here for each node, before it is known which candidate wins, so random
    // numbers are also spent on candidates that lose.
    if (TryFindIndependentBuildPos(free(), node->pos(), scratch, site)) {
      candidates.push_back({node->unitId(), templateId, site});
    }
  }
  if (candidates.empty()) {
    // With no free cell the search above failed for any node, and the fallback has nowhere to
    // build either. The test also keeps PickOne below from getting an empty list.
    if (free().empty()) return false;
    for (const int nodeTemplateId : survey.UnlockedNodeTemplateIds()) {
      const auto* row = Table<cfg::TbBuildingIndustryNodeMain>().GetOrDefault(nodeTemplateId);
      if (row == nullptr) continue;
      const int templateId = isResource ? row->ResourceBuildId : row->ProcessBuildId;
      if (templateId < 1 || !isValid(templateId)) continue;
      // Node id 0 marks a building that belongs to no standing node, so there is nothing to be
      // near and any free cell will do.
      candidates.push_back({0, templateId, PickOne(free())});
    }
    if (candidates.empty()) return false;
  }
  const Candidate& picked = PickOne(candidates);
  target.Behavior = behavior;
  target.Pos = picked.site;
  target.BuildTemplateId = picked.templateId;
  target.SubBuildTemplateId = picked.templateId;
  target.NodeUnitId = picked.node;
  return true;
}

// Prefers a free cell next to the given one and falls back to any free cell. With five free cells
// of which two touch the preferred cell, the draw is between those two; if none touches it, it is
// among all five. False only when there are no free cells.
bool NpcClanBuildActions::TryFindIndependentBuildPos(std::span<const Cell> freeCells, Cell preferred,
                                                     std::vector<Cell>& scratch, Cell& cell) {
  if (freeCells.empty()) return false;
  // A cell has six neighbours, so six places are enough. The caller passes the same scratch vector
  // for node after node, and clear keeps the capacity, so memory is reserved once.
  if (scratch.capacity() == 0) scratch.reserve(6);
  scratch.clear();
  for (const Cell free : freeCells) {
    if (IsAdjacent(preferred, free)) scratch.push_back(free);
  }
  cell = scratch.empty() ? PickOne(freeCells) : PickOne(scratch);
  return true;
}

// Template and cell are drawn independently, which works because the placement rules for a node
// look only at the cell and never at the template.
bool NpcClanBuildActions::TryPickAddNodeTarget(Survey& survey, ActionTarget& target) {
  const std::vector<int> templates = CollectBuildableNodeTemplateIds(survey);
  const std::vector<Cell> cells = CollectIndustryNodePositions(&survey.clan());
  if (templates.empty() || cells.empty()) return false;
  target.Behavior = FamilyBehavior::新建产业节点;
  target.BuildTemplateId = PickOne(templates);
  target.Pos = PickOne(cells);
  return true;
}

namespace {

// The common end of the three upgrade pickers, which have already filtered out unfinished and
// fully raised buildings. The executors go by the unit id alone; UpLevel records the level to be
// reached, so a building at level 3 gives 4. Pos stays at its default.
template <typename Build>
bool PickUpgrade(const std::vector<Build*>& candidates, FamilyBehavior behavior, ActionTarget& target) {
  if (candidates.empty()) return false;
  const Build* build = candidates[static_cast<std::size_t>(GameRng::Range(0, static_cast<int>(candidates.size()) - 1))];
  target.Behavior = behavior;
  target.BuildTemplateId = build->buildId();
  target.BuildUnitId = build->unitId();
  target.UpLevel = build->level() + 1;
  return true;
}

}  // namespace

// A node at level 4 can still be picked and reaches 5; one at level 5 is passed over. The nodes
// come from the survey, while the other two upgrade pickers read their lists from the clan
// directly.
bool NpcClanBuildActions::TryPickUpgradeNodeTarget(Survey& survey, ActionTarget& target) {
  std::vector<BuildIndustryNode*> nodes;
  for (BuildIndustryNode* node : survey.IndustryNodes()) {
    if (node->IsConstructionComplete() && node->level() < MaxNodeLevel) nodes.push_back(node);
  }
  return PickUpgrade(nodes, FamilyBehavior::升级产业节点, target);
}

bool NpcClanBuildActions::TryPickUpgradeResourceTarget(const Family& clan, ActionTarget& target) {
  std::vector<BuildResource*> builds;
  for (BuildResource* build : clan.GetResourceBuildList()) {
    if (build->IsConstructionComplete() && build->level() < MaxResourceLevel) builds.push_back(build);
  }
  return PickUpgrade(builds, FamilyBehavior::升级原料建筑, target);
}

// Processing buildings have no fixed limit here: the building itself says whether it is at its
// highest level. ExecuteUpgradeProcess asks the same question, and the two must stay in step.
bool NpcClanBuildActions::TryPickUpgradeProcessTarget(const Family& clan, ActionTarget& target) {
  std::vector<BuildProcess*> builds;
  for (BuildProcess* build : clan.GetProcessBuildList()) {
    if (build->IsConstructionComplete() && !build->IsProcessLevelMax()) builds.push_back(build);
  }
  return PickUpgrade(builds, FamilyBehavior::升级加工建筑, target);
}

bool NpcClanBuildActions::TryPickRemoveNaturalTarget(const Family& clan, ActionTarget& target) {
  std::vector<const BuildBasic*> builds;
  for (const BuildUnitId id : clan.buildList()) {
    const BuildBasic* build = BuildManager::Instance().GetBuild(id);
    // An id in the clan's list may no longer lead to a building, hence the null test. The building
    // must also stand on a cell the clan owns.
    if (build != nullptr && clan.ExistPos(build->pos()) && build->buildType() == BuildType::自然造物) {
      builds.push_back(build);
    }
  }
  if (builds.empty()) return false;
  const BuildBasic* build = PickOne(builds);
  target.Behavior = FamilyBehavior::移除本族自然造物;
  target.Pos = build->pos();
  target.BuildTemplateId = build->buildId();
  target.BuildUnitId = build->unitId();
  return true;
}

bool NpcClanBuildActions::TryPickBuildBridgeTarget(const Family& clan, ActionTarget& target) {
  const int templateId = GetBridgeTemplateId();
  // Without a bridge template there is nothing to build, so the clan's cells are not searched at
  // all.
  if (templateId <= 0) return false;
  const std::vector<Cell> cells = CollectBridgePositions(&clan);
  if (cells.empty()) return false;
  target.Behavior = FamilyBehavior::建造木浮桥;
  target.Pos = PickOne(cells);
  target.BuildTemplateId = templateId;
  return true;
}

// Draws among the neighbouring clans alone, without looking at what they have in reserve. No cell
// is involved, so the target carries an empty one.
bool NpcClanBuildActions::TryPickStealReserveTarget(const Family& clan, ActionTarget& target) {
  Family* victim = nullptr;
  if (!TryPickRandomLandNeighbor(&clan, victim)) return false;
  target = MakeHostileTarget(FamilyBehavior::掏空私库, *victim, Cell{}, 0, 0);
  return true;
}

// Gathers the tiles that can be taken from all neighbouring clans into one pool before choosing,
// so the choice is made among tiles and not first among victims.
bool NpcClanBuildActions::TryPickStealLandTarget(const Family& clan, ActionTarget& target) {
  std::vector<Cell> tiles;
  // Runs parallel to tiles: owners[i] is the clan that holds tiles[i]. Both must grow together,
  // since a single index is used for the two.
  std::vector<const Family*> owners;
  std::vector<Cell> scratch;
  for (const Family* victim : CollectLandNeighbors(&clan)) {
    FamilyAdjacentStealUtil::CollectStealableAdjacentTiles(&clan, victim, scratch);
    for (const Cell cell : scratch) {
      tiles.push_back(cell);
      owners.push_back(victim);
    }
  }
  int index = -1;
  if (!FamilyAdjacentStealUtil::TryPickPreferredIndex(tiles, owners, index)) return false;
  const auto at = static_cast<std::size_t>(index);
  target = MakeHostileTarget(FamilyBehavior::移花接木, *owners[at], tiles[at], 0, 0);
  return true;
}

// Builds a fresh target, so fields not set here are at their defaults. The victim is kept by id,
// to be looked up again on execution, and by name as a string of its own, which can be shown
// without that lookup.
ActionTarget NpcClanBuildActions::MakeHostileTarget(FamilyBehavior behavior, const Family& victim, Cell cell,
                                                    int templateId, BuildUnitId nodeUnitId) {
  ActionTarget target;
  target.Behavior = behavior;
  target.Pos = cell;
  target.BuildTemplateId = templateId;
  target.NodeUnitId = nodeUnitId;
  target.TargetFamilyId = victim.familyId();
  target.VictimFamilyName = victim.fullName();
  target.Direction = msg::ChronicleDirection::Direction_None;
  return target;
}

// Unlike PickTargetOfBehavior, this switch also covers the two behaviours that need no target. A
// target left at its defaults has the behaviour None and ends in the last case, changing nothing.
bool NpcClanBuildActions::Execute(Family* clan, ActionTarget& target) {
  if (clan == nullptr) return false;
  switch (target.Behavior) {
    case FamilyBehavior::购无主邻格:
      return ExecuteBuyLand(*clan, target.Pos);
    case FamilyBehavior::新建原料建筑:
      return ExecuteAddResource(*clan, target);
    case FamilyBehavior::新建加工建筑:
      return ExecuteAddProcess(*clan, target);
    case FamilyBehavior::新建产业节点:
      return ExecuteAddNode(*clan, target);
    case FamilyBehavior::升级产业节点:
      return ExecuteUpgradeNode(*clan, target.BuildUnitId);
    case FamilyBehavior::升级原料建筑:
      return ExecuteUpgradeResource(*clan, target.BuildUnitId);
    case FamilyBehavior::升级加工建筑:
      return ExecuteUpgradeProcess(*clan, target.BuildUnitId);
    case FamilyBehavior::移除本族自然造物:
      return ExecuteRemoveNatural(*clan, target.BuildUnitId);
    case FamilyBehavior::建造木浮桥:
      return ExecuteBuildBridge(*clan, target);
    case FamilyBehavior::掏空私库:
      return ExecuteStealReserve(*clan, target);
    case FamilyBehavior::移花接木:
      return ExecuteStealLand(*clan, target);
    case FamilyBehavior::铺张浪费:
      return ExecuteExtravagance(*clan);
    case FamilyBehavior::勾心斗角:
      return ExecuteInfighting(*clan);
    default:
      return false;
  }
}

bool NpcClanBuildActions::ExecuteBuyLand(Family& clan, Cell cell) {
  if (!CanBuyLand(&clan, cell)) return false;
  // The cell has to join the clan first: the border is drawn from the clan's cell list, which must
  // already contain it.
  FamilyManager::Instance().AddPos(clan.familyId(), cell);
  MapProtocol::SyncBuildOwnerByPos(cell);
  MapDrawer::DrawBorder(clan.familyId(), clan.posList());
  return true;
}

// The site and the template are tested again, because another action may have built on or taken
// the cell since the pick. Nothing is changed when either test fails.
bool NpcClanBuildActions::ExecuteAddResource(Family& clan, const ActionTarget& target) {
  if (!CanPlaceIndependentBuild(&clan, target.Pos) ||
      !BuildProtocol::IsResourceBuildTemplateValid(target.BuildTemplateId)) {
    return false;
  }
  MapProtocol::PlaceNewBuild(clan.familyId(), target.Pos, target.BuildTemplateId, 1, false, /*built=*/false);
  return true;
}

bool NpcClanBuildActions::ExecuteAddProcess(Family& clan, const ActionTarget& target) {
  if (!CanPlaceIndependentBuild(&clan, target.Pos) ||
      !BuildProtocol::IsProcessBuildTemplateValid(target.BuildTemplateId)) {
    return false;
  }
  MapProtocol::PlaceNewBuild(clan.familyId(), target.Pos, target.BuildTemplateId, 1, false, /*built=*/false);
  return true;
}

bool NpcClanBuildActions::ExecuteAddNode(Family& clan, const ActionTarget& target) {
  // The rule about distance to other nodes counts here too: a node placed next door after the pick
  // makes this one fail.
  if (!CanPlaceIndustryNode(&clan, target.Pos) || !HasTemplateOfType(target.BuildTemplateId, BuildType::产业节点)) {
    return false;
  }
  const BuildUnitId unitId =
      MapProtocol::PlaceNewBuild(clan.familyId(), target.Pos, target.BuildTemplateId, 1, false, /*built=*/false);
  // Published after the placement, as the event carries only the unit id and that id comes from
  // placing the building.
  Publish(IndustryNodePlaceEvent{unitId});
  return true;
}

bool NpcClanBuildActions::ExecuteUpgradeNode(Family& clan, BuildUnitId unitId) {
  auto& builds = BuildManager::Instance();
  const BuildIndustryNode* node = builds.GetIndustryNodeBuild(unitId);
  // The id may be out of date: the node can be gone, belong to another clan by now, or have
  // reached level 5 in the meantime. Any of these refuses the upgrade before the level is touched.
  if (node == nullptr || !clan.ExistBuild(unitId) || !node->IsConstructionComplete() || node->level() >= MaxNodeLevel) {
    return false;
  }
  builds.buildInfoComponent().AddBuildLv(unitId);
  // Sent after the level has been raised, so that a listener looking the node up by its id finds
  // the new level.
  Publish(IndustryNodeUpgradeEvent{unitId});
  return true;
}

bool NpcClanBuildActions::ExecuteUpgradeResource(Family& clan, BuildUnitId unitId) {
  auto& builds = BuildManager::Instance();
  const BuildResource* build = builds.GetResourceBuild(unitId);
  // Same tests as for nodes, but with the limit of 10: a building at level 9 goes up, one at 10 is
  // refused.
  if (build == nullptr || !clan.ExistBuild(unitId) || !build->IsConstructionComplete() ||
      build->level() >= MaxResourceLevel) {
    return false;
  }
  builds.buildInfoComponent().AddBuildLv(unitId);
  Publish(ResourceBuildEvent{ResourceBuildEvent::EventType::Upgrade, unitId});
  return true;
}

bool NpcClanBuildActions::ExecuteUpgradeProcess(Family& clan, BuildUnitId unitId) {
  auto& builds = BuildManager::Instance();
  const BuildProcess* build = builds.GetProcessBuild(unitId);
  if (build == nullptr || !clan.ExistBuild(unitId) || !build->IsConstructionComplete() || build->IsProcessLevelMax()) {
    return false;
  }
  builds.buildInfoComponent().AddBuildLv(unitId);
  Publish(ProcessBuildEvent{ProcessBuildEvent::EventType::Upgrade, unitId});
  return true;
}

// Adds 10 to the clan's own decadence. There is no target that could have become invalid, so it
// reports success without a test.
bool NpcClanBuildActions::ExecuteExtravagance(Family& clan) {
  FamilyProtocol::ModifyDecadence(clan.familyId(), ExtravaganceDecadenceDelta);
  return true;
}

// The counterpart for harmony: the delta is -10, so the same kind of call lowers the value.
bool NpcClanBuildActions::ExecuteInfighting(Family& clan) {
  FamilyProtocol::ModifyHarmony(clan.familyId(), InfightingHarmonyDelta);
  return true;
}

bool NpcClanBuildActions::ExecuteRemoveNatural(Family& clan, BuildUnitId unitId) {
  const BuildBasic* build = BuildManager::Instance().GetBuild(unitId);
  if (build == nullptr || !clan.ExistBuild(unitId) || build->buildType() != BuildType::自然造物) return false;
  // Copied before the removal, since the building must not be read through its pointer once its
  // record is gone, and the redraw below still needs the cell.
  const Cell cell = build->pos();
  // Removes the id from the clan, then the building's own record, and redraws the cell last so
  // that the map shows it without the building.
  FamilyManager::Instance().RemoveBuild(clan.familyId(), unitId);
  BuildManager::Instance().buildInfoComponent().RemoveBuildInfo(unitId);
  MapDrawer::SyncBuildCell(cell);
  return true;
}

bool NpcClanBuildActions::ExecuteBuildBridge(Family& clan, const ActionTarget& target) {
  // The template is checked by type only; GetBridgeTemplateId searches the table for the same
  // type, so the two have to agree.
  if (!CanPlaceBridge(&clan, target.Pos) || !HasTemplateOfType(target.BuildTemplateId, BuildType::水面基建)) {
    return false;
  }
  MapProtocol::PlaceNewBuild(clan.familyId(), target.Pos, target.BuildTemplateId, 1, false, /*built=*/false);
  return true;
}

// Robs a rival of reserve points, or the player of copper. The thief's gain is in reserve points
// in both cases.
bool NpcClanBuildActions::ExecuteStealReserve(Family& clan, const ActionTarget& target) {
  Family* victim = GetEstateFamily(target.TargetFamilyId);
  // The victim was chosen earlier and may have been destroyed or have lost its estate since; then
  // nobody gains or loses.
  if (victim == nullptr) return false;
  if (victim == FamilyManager::Instance().myFamily()) {
    // The player may fall into debt by it.
    ItemProtocol::ForceRemoveCopper(StealPlayerCopper);
  } else if (FamilyNpcInteract* npc = victim->Npc()) {
    // The loss stops at zero: a victim with 3 points drops to 0, not to -1, while the thief is
    // still credited with the full 4.
    npc->SetBuildReserve(std::max(0, npc->BuildReserve() - StealReservePoints));
  }
  // The saturating sum keeps a very large reserve at the limit instead of letting it overflow.
  if (FamilyNpcInteract* own = clan.Npc()) own->SetBuildReserve(SaturatingAdd(own->BuildReserve(), StealReservePoints));
  return true;
}

// A family id of 0 means the target names no victim. Otherwise the outcome of the transfer is
// passed on as the result of the action.
bool NpcClanBuildActions::ExecuteStealLand(Family& clan, const ActionTarget& target) {
  if (target.TargetFamilyId == 0) return false;
  return MapProtocol::TransferPos(target.TargetFamilyId, clan.familyId(), target.Pos);
}

// Returns the first rule that fails, in the order ownership, existing building, terrain, so a cell
// that breaks several rules gives only one reason. Null means the cell can be used.
const char* NpcClanBuildActions::IndependentBuildBlock(const Family* clan, Cell cell) {
  if (clan == nullptr || !clan->ExistPos(cell)) return "地块不属于该世族";
  if (BuildManager::Instance().ExistSurfaceBuild(cell)) return "该地块已有建筑";
  if (!MapBuildTerrain::IsBuildableSurface(cell)) return "地形不可建造";
  return nullptr;
}

// A node has to meet the rules of any independent building and also keep its distance: none of the
// six neighbouring cells may hold a node, whoever owns it. Two nodes are therefore at least two
// steps apart.
const char* NpcClanBuildActions::IndustryNodeBlock(const Family* clan, Cell cell) {
  if (const char* reason = IndependentBuildBlock(clan, cell)) return reason;
  for (const Cell neighbour : HexMetrics::GetNeighbors(cell)) {
    if (HasIndustryNodeAt(neighbour)) return "产业节点间距不足";
  }
  return nullptr;
}

// Ownership is tested last here, so the map can name a problem with the cell itself even when the
// clan is null or does not own it. With a null clan the result is never null.
const char* NpcClanBuildActions::BridgeBlock(const Family* clan, Cell cell) {
  if (BuildManager::Instance().ExistBuild(cell)) return "该水面已有建筑或浮桥";
  if (!MapBuildTerrain::IsBridgeableWater(cell)) return "仅可在非海面的水面上建造浮桥";
  if (clan == nullptr || !clan->ExistPos(cell)) return "浮桥只能建在己方已购水面上";
  return nullptr;
}

// Turns the plain text into the Refusal that outside callers get, with nullopt for "allowed". The
// rules themselves stay in IndustryNodeBlock, so the map and the clans' actions cannot drift
// apart.
Refusal NpcClanBuildActions::GetIndustryNodeBlockReason(const Family* clan, Cell cell) {
  if (const char* reason = IndustryNodeBlock(clan, cell)) return reason;
  return std::nullopt;
}

Refusal NpcClanBuildActions::GetBridgeBlockReason(const Family* clan, Cell cell) {
  if (const char* reason = BridgeBlock(clan, cell)) return reason;
  return std::nullopt;
}

bool NpcClanBuildActions::CanBuyLand(const Family* clan, Cell cell) {
  if (clan == nullptr || !MapBuildTerrain::CanBuyLandAt(cell)) return false;
  if (FamilyManager::Instance().IsPosHasOwner(cell)) return false;
  // The limit is exclusive: with 5 rows in the table, a cell 4 steps from the centre can be bought
  // and one 5 steps away cannot.
  if (HexMetrics::GetDistance(clan->centerPos(), cell) >= RingCount()) return false;
  // The list of neighbours is built only for cells that passed the other tests. It ensures that
  // land grows outward from what the clan already holds.
  const std::vector<Cell> neighbours = clan->GetNeighbors();
  return std::find(neighbours.begin(), neighbours.end(), cell) != neighbours.end();
}

bool NpcClanBuildActions::HasIndustryNodeAt(Cell cell) {
  const auto& builds = BuildManager::Instance();
  const BuildBasic* build = builds.GetSurfaceBuild(cell);
  // A bridge is looked at only when no surface building stands on the cell; a surface building of
  // another type settles the answer as false.
  if (build == nullptr) build = builds.GetBridgeBuild(cell);
  return build != nullptr && build->buildType() == BuildType::产业节点;
}

// The six neighbours are the cells one step away.
bool NpcClanBuildActions::IsAdjacent(Cell a, Cell b) { return HexMetrics::GetDistance(a, b) == 1; }

std::vector<int> NpcClanBuildActions::CollectUnlockedNodeTemplateIds(const Family* clan) {
  std::vector<int> ids;
  if (clan == nullptr) return ids;
  for (const cfg::BuildMain* row : Table<cfg::TbBuildMain>().GetDataListBybuild_type(BuildType::产业节点)) {
    // Building rows without a matching row in the node table are left out, so the ids returned
    // have an entry in both tables.
    if (Table<cfg::TbBuildingIndustryNodeMain>().GetOrDefault(row->Id) == nullptr) continue;
    if (clan->IsIndustryNodeUnlock(row->Id)) ids.push_back(row->Id);
  }
  return ids;
}

// Unlocked node types the clan does not have yet. With 1, 2 and 3 unlocked and a node of type 2
// standing, 1 and 3 remain. Nodes still under construction count as owned, so a clan does not
// start the same type twice.
std::vector<int> NpcClanBuildActions::CollectBuildableNodeTemplateIds(Survey& survey) {
  std::vector<int> ids;
  OrderedSet<int> owned;
  for (const BuildIndustryNode* node : survey.IndustryNodes()) owned.insert(node->buildId());
  for (const int id : survey.UnlockedNodeTemplateIds()) {
    if (!owned.contains(id)) ids.push_back(id);
  }
  return ids;
}

// Not kept in the survey, so the cells are tested again on each call; the result follows the order
// of the clan's own cell list.
std::vector<Cell> NpcClanBuildActions::CollectIndustryNodePositions(const Family* clan) {
  std::vector<Cell> cells;
  if (clan == nullptr) return cells;
  for (const Cell cell : clan->posList()) {
    if (CanPlaceIndustryNode(clan, cell)) cells.push_back(cell);
  }
  return cells;
}

std::vector<Cell> NpcClanBuildActions::CollectIndependentBuildPositions(const Family* clan) {
  std::vector<Cell> cells;
  if (clan == nullptr) return cells;
  for (const Cell cell : clan->posList()) {
    if (CanPlaceIndependentBuild(clan, cell)) cells.push_back(cell);
  }
  return cells;
}

std::vector<Cell> NpcClanBuildActions::CollectBridgePositions(const Family* clan) {
  std::vector<Cell> cells;
  if (clan == nullptr) return cells;
  for (const Cell cell : clan->posList()) {
    if (CanPlaceBridge(clan, cell)) cells.push_back(cell);
  }
  return cells;
}

int NpcClanBuildActions::GetBridgeTemplateId() {
  for (const cfg::BuildMain& row : Table<cfg::TbBuildMain>().DataList()) {
    if (row.BuildType == BuildType::水面基建) return row.Id;
  }
  return 0;
}

// The direction is approximate, since a cell further off need not lie on one of the six axes. The
// switch has no default, and a value outside the six ends in Direction_None.
msg::ChronicleDirection NpcClanBuildActions::ResolveDirection(Cell center, Cell cell) {
  switch (HexMetrics::GetApproxDirection(center, cell)) {
    case HexDirection::NE:
      return msg::ChronicleDirection::NorthEast;
    case HexDirection::E:
      return msg::ChronicleDirection::East;
    case HexDirection::SE:
      return msg::ChronicleDirection::SouthEast;
    case HexDirection::SW:
      return msg::ChronicleDirection::SouthWest;
    case HexDirection::W:
      return msg::ChronicleDirection::West;
    case HexDirection::NW:
      return msg::ChronicleDirection::NorthWest;
  }
  return msg::ChronicleDirection::Direction_None;
}

std::vector<Family*> NpcClanBuildActions::CollectLandNeighbors(const Family* clan) {
  std::vector<Family*> neighbours;
  if (clan == nullptr) return neighbours;
  const std::vector<FamilyId> ids = FamilyManager::Instance().GetLandNearbyFamilies(clan->familyId());
  for (const FamilyId id : ids) {
    Family* neighbour = GetEstateFamily(id);
    // Destroyed clans and those without an estate come back as null and are dropped, as is the
    // clan itself, so it can never become its own victim.
    if (neighbour != nullptr && neighbour != clan) neighbours.push_back(neighbour);
  }
  return neighbours;
}

// The victim is null whenever the result is false, which includes a null clan, as its list of
// neighbours is empty.
bool NpcClanBuildActions::TryPickRandomLandNeighbor(const Family* clan, Family*& victim) {
  victim = nullptr;
  const std::vector<Family*> neighbours = CollectLandNeighbors(clan);
  if (neighbours.empty()) return false;
  victim = PickOne(neighbours);
  return true;
}

// The one definition of a clan that can be robbed. It is applied when neighbours are listed and
// again when the reserve is taken, so both steps agree on who still counts as standing.
Family* NpcClanBuildActions::GetEstateFamily(FamilyId familyId) {
  Family* family = FamilyManager::Instance().GetFamily(familyId);
  return family != nullptr && !family->IsDestroyed() && family->HasEstate() ? family : nullptr;
}

}  // namespace qelmara

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/cell.h"
#include "base/ids.h"
#include "config/enums/family_behavior.h"
#include "core/refusal.h"
#include "messages/family.h"

namespace qelmara {

class BuildIndustryNode;
class Family;

// What a rival clan means to do this year, and to whom or where.
struct ActionTarget {
  cfg::FamilyBehavior Behavior = cfg::FamilyBehavior::None;
  Cell Pos{};
  int BuildTemplateId = 0;
  int SubBuildTemplateId = 0;
  std::int64_t BuildUnitId = 0;
  std::int64_t NodeUnitId = 0;
  int UpLevel = 0;
  msg::ChronicleDirection Direction = msg::ChronicleDirection::Direction_None;
  FamilyId TargetFamilyId = 0;
  std::string VictimFamilyName;
};

// The catalogue of a rival clan's yearly actions: for each behaviour a picker, which lists every target in the world
// now and draws one, and an executor, which tests the target again and changes the world.
class NpcClanBuildActions {
 public:
  static constexpr std::array AllBehaviors{
      cfg::FamilyBehavior::购无主邻格,   cfg::FamilyBehavior::新建原料建筑,     cfg::FamilyBehavior::新建加工建筑,
      cfg::FamilyBehavior::新建产业节点, cfg::FamilyBehavior::升级产业节点,     cfg::FamilyBehavior::升级原料建筑,
      cfg::FamilyBehavior::升级加工建筑, cfg::FamilyBehavior::移除本族自然造物, cfg::FamilyBehavior::建造木浮桥,
      cfg::FamilyBehavior::掏空私库,     cfg::FamilyBehavior::移花接木,         cfg::FamilyBehavior::铺张浪费,
      cfg::FamilyBehavior::勾心斗角};
  static constexpr int StealReservePoints = 4;
  static constexpr int StealPlayerCopper = 1000;
  static constexpr int ExtravaganceDecadenceDelta = 10;
  static constexpr int InfightingHarmonyDelta = -10;
  static constexpr int MaxNodeLevel = 5;
  static constexpr int MaxResourceLevel = 10;

  // What the pickers read of one clan's estate, read once for all the picks made while nothing on the map changes: a
  // clan weighing its aims runs every picker in turn, and several of them walk the same buildings and cells.
  class Survey {
   public:
    explicit Survey(const Family& clan) : clan_(&clan) {}

    const Family& clan() const { return *clan_; }
    const std::vector<BuildIndustryNode*>& IndustryNodes();
    const std::vector<Cell>& IndependentBuildPositions();
    const std::vector<int>& UnlockedNodeTemplateIds();

   private:
    const Family* clan_;
    std::optional<std::vector<BuildIndustryNode*>> industryNodes_;
    std::optional<std::vector<Cell>> independentBuildPositions_;
    std::optional<std::vector<int>> unlockedNodeTemplateIds_;
  };

  static std::span<const cfg::FamilyBehavior> AllBehaviorList() { return AllBehaviors; }
  static bool IsAtmosphereBehavior(cfg::FamilyBehavior behavior) { return !NeedsTargetCheck(behavior); }
  static bool IsHostileBehavior(cfg::FamilyBehavior behavior);
  // Draws exactly as a real pick would.
  static bool HasAnyValidTarget(const Family* clan, cfg::FamilyBehavior behavior);
  // The survey is of the clan, made since the map last changed.
  static bool HasAnyValidTarget(Survey& survey, cfg::FamilyBehavior behavior);
  static bool TryPickTarget(const Family* clan, cfg::FamilyBehavior behavior, ActionTarget& target);
  // True when the world was changed.
  static bool Execute(Family* clan, ActionTarget& target);

  // Placement rules; the reasons are texts for the map, the actions use them as yes or no.
  static Refusal GetIndustryNodeBlockReason(const Family* clan, Cell cell);
  static Refusal GetBridgeBlockReason(const Family* clan, Cell cell);
  static bool IsAdjacent(Cell a, Cell b);

  // The first water-surface template of the building table; 0 when there is none.
  static int GetBridgeTemplateId();

 private:
  // The same rules as texts that need no copy, or null: the actions ask them of every cell of a clan each year.
  static const char* IndependentBuildBlock(const Family* clan, Cell cell);
  static const char* IndustryNodeBlock(const Family* clan, Cell cell);
  static const char* BridgeBlock(const Family* clan, Cell cell);
  static msg::ChronicleDirection ResolveDirection(Cell center, Cell cell);
  static ActionTarget MakeHostileTarget(cfg::FamilyBehavior behavior, const Family& victim, Cell cell, int templateId,
                                        BuildUnitId nodeUnitId);
  static bool NeedsTargetCheck(cfg::FamilyBehavior behavior);
  static bool CanPlaceIndustryNode(const Family* clan, Cell cell) { return IndustryNodeBlock(clan, cell) == nullptr; }
  static bool CanPlaceIndependentBuild(const Family* clan, Cell cell) {
    return IndependentBuildBlock(clan, cell) == nullptr;
  }
  static bool CanPlaceBridge(const Family* clan, Cell cell) { return BridgeBlock(clan, cell) == nullptr; }
  static bool CanBuyLand(const Family* clan, Cell cell);
  static bool HasIndustryNodeAt(Cell cell);
  static std::vector<int> CollectBuildableNodeTemplateIds(Survey& survey);
  static std::vector<int> CollectUnlockedNodeTemplateIds(const Family* clan);
  static std::vector<Cell> CollectIndustryNodePositions(const Family* clan);
  static std::vector<Cell> CollectIndependentBuildPositions(const Family* clan);
  static std::vector<Cell> CollectBridgePositions(const Family* clan);
  static bool TryFindIndependentBuildPos(std::span<const Cell> freeCells, Cell preferred, std::vector<Cell>& scratch,
                                         Cell& cell);
  // The standing clans whose land borders this clan's, the player's included, read when called.
  static std::vector<Family*> CollectLandNeighbors(const Family* clan);
  static bool TryPickRandomLandNeighbor(const Family* clan, Family*& victim);
  static Family* GetEstateFamily(FamilyId familyId);
  static bool TryPickTarget(Survey& survey, cfg::FamilyBehavior behavior, ActionTarget& target);
  static bool PickTargetOfBehavior(Survey& survey, cfg::FamilyBehavior behavior, ActionTarget& target);
  static bool TryPickBuyLandTarget(const Family& clan, ActionTarget& target);
  static bool TryPickAddResourceTarget(Survey& survey, ActionTarget& target);
  static bool TryPickAddProcessTarget(Survey& survey, ActionTarget& target);
  static bool TryPickAddChainBuildTarget(Survey& survey, cfg::FamilyBehavior behavior, ActionTarget& target);
  static bool TryPickAddNodeTarget(Survey& survey, ActionTarget& target);
  static bool TryPickUpgradeNodeTarget(Survey& survey, ActionTarget& target);
  static bool TryPickUpgradeResourceTarget(const Family& clan, ActionTarget& target);
  static bool TryPickUpgradeProcessTarget(const Family& clan, ActionTarget& target);
  static bool TryPickRemoveNaturalTarget(const Family& clan, ActionTarget& target);
  static bool TryPickBuildBridgeTarget(const Family& clan, ActionTarget& target);
  static bool TryPickStealReserveTarget(const Family& clan, ActionTarget& target);
  static bool TryPickStealLandTarget(const Family& clan, ActionTarget& target);

  static bool ExecuteBuyLand(Family& clan, Cell cell);
  static bool ExecuteAddResource(Family& clan, const ActionTarget& target);
  static bool ExecuteAddProcess(Family& clan, const ActionTarget& target);
  static bool ExecuteAddNode(Family& clan, const ActionTarget& target);
  static bool ExecuteUpgradeNode(Family& clan, BuildUnitId unitId);
  static bool ExecuteUpgradeResource(Family& clan, BuildUnitId unitId);
  static bool ExecuteUpgradeProcess(Family& clan, BuildUnitId unitId);
  static bool ExecuteExtravagance(Family& clan);
  static bool ExecuteInfighting(Family& clan);
  static bool ExecuteRemoveNatural(Family& clan, BuildUnitId unitId);
  static bool ExecuteBuildBridge(Family& clan, const ActionTarget& target);
  static bool ExecuteStealReserve(Family& clan, const ActionTarget& target);
  static bool ExecuteStealLand(Family& clan, const ActionTarget& target);
};

}  // namespace qelmara

#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>
#include "base/ids.h"
#include "base/ordered.h"
#include "base/signal.h"
#include "config/records/id_count.h"
#include "config/records/item_price.h"
#include "core/refusal.h"

namespace qelmara {

namespace cfg {
struct HistoricScenicExploreReward;
}

class BuildBasic;
class BuildIndustryNode;
class Family;
struct ItemAddBatchPreview;

// The commands on buildings. Placing, moving and storing them are the map's.
class BuildProtocol {
 public:
  static constexpr char NoSuchBuildTip[] = "建筑不存在";
  static constexpr char TopLevelTip[] = "已达最高等级";
  static constexpr char NoSuchNodeTip[] = "产业节点不存在";

  // Why a node cannot be worked now: it is gone or still being built.
  static Refusal FinishedNodeRefusal(const BuildIndustryNode* node);

  // ---- Upgrades and demolition.
  static void UpgradeIndustryNode(BuildUnitId unitId);
  static void UpgradeResourceBuild(BuildUnitId unitId);
  // These refund nothing; the map's deletion does.
  static void DemolishResourceBuild(FamilyId familyId, BuildUnitId unitId);
  static void DemolishProcessBuild(FamilyId familyId, BuildUnitId unitId);
  static void NotifyResourceBuilt(BuildUnitId unitId);
  static void NotifyProcessBuilt(BuildUnitId unitId);
  static bool IsResourceBuildTemplateValid(int templateId);
  static bool IsProcessBuildTemplateValid(int templateId);

  // ---- Raising all the buildings of one kind at once.
  enum class OneClickMaxKind { Industry, Resource, Process, School };

  // The partial upgrade spends the copper at hand on the lowest buildings first. The full one goes to the
  // caps, and pays in yuanbao what copper cannot.
  struct OneClickMaxPlan {
    OneClickMaxKind kind = OneClickMaxKind::Industry;
    int partialCopperCost = 0;  // the first step's price when not even that can be paid
    int fullCopperCost = 0;
    int fullYuanbaoCost = 0;
    int partialUpgradeBuildCount = 0;
    int partialRemainNotMaxCount = 0;
    int targetBuildCount = 0;
    OrderedMap<BuildUnitId, int> targetLevels{};
  };

  static bool AnyOneClickMaxTarget(std::span<const BuildUnitId> unitIds);
  static OneClickMaxPlan BuildOneClickMaxPlan(OneClickMaxKind kind, std::span<const BuildUnitId> unitIds);
  static bool TryExecuteOneClickPartial(OneClickMaxKind kind, std::span<const BuildUnitId> unitIds);
  static bool TryExecuteOneClickFull(OneClickMaxKind kind, std::span<const BuildUnitId> unitIds);
  static int GetCopperPerYuanbao();

  // ---- Stewards. Only industry nodes take one.
  static bool AddLeader(BuildUnitId unitId, RoleId roleId);
  // Releases the person from any other post first.
  static bool AddLeaderAllowReplace(BuildUnitId unitId, RoleId roleId);
  static bool RemoveLeader(BuildUnitId unitId, RoleId roleId);
  static void ClearLeaderHeldByRole(RoleId roleId);
  static void ClearStewardSilent(BuildUnitId unitId, RoleId roleId);
  // Why the building has no steward's seat.
  static Refusal StewardSeatRefusal(BuildUnitId unitId);
  // Runs once every manager has loaded a saved slot.
  static void ClearResourceAndProcessStewardsOnLoad();
  static bool CanAssignLeader(BuildUnitId unitId);

  // ---- The harvest.
  struct EconomyHarvestFlyItem {
    BuildUnitId buildUnitId = 0;  // 0 for the sale copper
    int itemId = 0;
    int flyItemCount = 0;
    bool flyToWarehouse = false;
  };

  // Everything that waits on the estate, with one fly item for each entry.
  struct EconomyHarvestPlan {
    bool HasAny() const { return !AddEntries.empty(); }

    std::vector<cfg::IdCount> AddEntries;
    std::vector<EconomyHarvestFlyItem> FlyItems;
    std::vector<BuildUnitId> SpecialtyClearUnitIds;
    bool ClearSaleCopper = false;
  };

  static void HarvestUncollectedSaleCopper(Action onSuccess = {}, Action onCancel = {});
  static void HarvestBuildSpecialty(BuildUnitId unitId, Action onSuccess = {}, Action onCancel = {});
  static int CountEconomyHarvestSlots();
  // An empty plan when nothing waits.
  static EconomyHarvestPlan TryBuildEconomyHarvestPlan();
  static void HarvestAllEconomyProducts(const EconomyHarvestPlan& plan,
                                        std::function<void(const ItemAddBatchPreview&)> onSuccess = {},
                                        Action onCancel = {});

  // A production order buys this many years of a node's progress.
  static constexpr int kSuperProduceYears = 3;
  // Why no production order can be spent: none held. The node's screen asks it before its confirmation.
  static Refusal ProductionOrderRefusal();
  // On going ahead it still asks where the overflow goes; `onSuccess` runs once the order is spent.
  static bool SuperProduceSpecialty(BuildUnitId unitId, Action onSuccess = {});

  // ---- Historic scenic sites. Both ladders need the site's cell; the binding does not.
  static bool UpgradeHistoricScenicLevel(BuildUnitId unitId);
  static bool UpgradeHistoricScenicRestoreLevel(BuildUnitId unitId);
  static bool ChangeHistoricScenicBindIndustry(BuildUnitId unitId, int industryTemplateId);

  // A perfect tour costs a yuanbao for each member, up to a cap.
  static cfg::ItemPrice GetPerfectStudyTourCost(int touringCount);
  static constexpr char NoStudyTourTip[] = "本年度不存在游历子弟";
  static bool HistoricScenicStartStudyAll(bool perfect);

  static bool StartExplore(BuildUnitId unitId);
  static bool StartExploreAll(BuildUnitId unitId);

  // ---- The prefix names in use.
  static void AddIndustryNodePrefixName(const std::string& name);
  static void RemoveIndustryNodePrefixName(const std::string& name);

 private:
  static bool IsResourceOrProcessStewardDisabled(BuildUnitId unitId);
  static bool CanAccessFamilyBuildList(const Family* family);
  static void CommitEconomyHarvestPlan(const EconomyHarvestPlan& plan);
  static void ShowBatchEconomyHarvestTips(const ItemAddBatchPreview& preview);
  // Null when the weights sum to nothing.
  static const cfg::HistoricScenicExploreReward* RollHistoricScenicExploreReward();
  // A flavour line, then the items' names in their quality colours.
  static std::string BuildExploreExtraStr(const std::vector<cfg::IdCount>& rewards);
  static std::string FormatExploreItemNameTag(int itemId);
};

}  // namespace qelmara

/*
 * Draws one workshop of the player's family and answers its buttons. OnShow takes the unit id from
 * the parameter, and refreshes and item taps look the building up by that id again instead of
 * keeping a pointer. RefreshAll redraws the whole screen; it is reached on opening, after a
 * successful upgrade, from the steward slot and from the two building events. CollectChainTotals
 * supplies the estate-wide figures, summed afresh on each redraw.
 */
#include "ui/screens/estate_economy/buildings/process_building_ui.h"

#include <fmt/format.h>

#include "base/rounding.h"
#include "config/tables/tb_building_process_main.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/buildings/production/family_production_collector.h"
#include "gameplay/buildings/stewards/build_steward_util.h"
#include "gameplay/buildings/upgrades/process_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "ui/framework/atlas/atlas_engine.h"
#include "ui/screens/estate_economy/buildings/building_screen_texts.h"
#include "ui/screens/estate_economy/items/item_ui.h"
#include "views/process_building_ui_view.h"

namespace qelmara {
namespace {

void ShowItem(int itemId) {
  if (itemId > 0) UIManager::Instance().Show<ItemUI>({itemId});
}

// Blank for an id below 1, so that no bare number stands beside a missing item.
std::string AmountText(int itemId, int amount) {
  return itemId < 1 ? std::string() : fmt::format("{} {}", ItemNameOr(itemId, ""), amount);
}

}  // namespace

REGISTER_SCREEN(ProcessBuildingUI);

// Walks the family's buildings once, adding up the fields that yield the raw good and the
// workshops that turn it into this very product. A missing family or an id below 1 gives all
// zeros, which RefreshAll draws without the shortage mark, since 0 < 0 is false.
ProcessBuildingUI::ChainTotals ProcessBuildingUI::CollectChainTotals(int consumeItemId, int gainItemId) {
  const Family* family = FamilyManager::Instance().myFamily();
  if (consumeItemId < 1 || gainItemId < 1 || family == nullptr) return {};
  const BuildManager& buildings = BuildManager::Instance();
  int rawTotal = 0;
  int capacityTotal = 0;
  for (const BuildUnitId unitId : family->buildList()) {
    if (const BuildResource* field = buildings.GetResourceBuild(unitId)) {
      // A building still under construction counts towards neither sum.
      if (field->IsConstructionComplete() && field->gainItemId() == consumeItemId)
        rawTotal = SaturatingAdd(rawTotal, field->GetEffectiveOutputPerYear());
    } else if (const BuildProcess* workshop = buildings.GetProcessBuild(unitId)) {
      // Both goods must match: a workshop making something else from the same raw good adds
      // nothing to this capacity, nor is its use taken off the raw total.
      if (workshop->IsConstructionComplete() && workshop->consumeItemId() == consumeItemId &&
          workshop->gainItemId() == gainItemId)
        capacityTotal = SaturatingAdd(capacityTotal, workshop->GetEffectiveCapacityPerYear());
    }
  }
  // The household's need for the raw good goes into both results below, so the two figures rest on
  // the same assumption.
  const int householdNeed = FamilyProductionCollector::GetHouseholdNeedRaw(family, consumeItemId);
  return {.rawAvailableForProcess = FamilyProductionCollector::CalcRawAvailableForProcess(rawTotal, householdNeed),
          .totalCapacity = capacityTotal,
          .processedAmount =
              FamilyProductionCollector::CalcProcessAmountAfterHousehold(rawTotal, capacityTotal, householdNeed)};
}

void ProcessBuildingUI::OnInit() {
  auto& view = uiView();
  view.btnp关闭.OnClick([this] { Close(); });
  view.btnp建筑升级.OnClick([this] {
    // A refused upgrade leaves the screen as it was drawn.
    if (ProcessProtocol::UpgradeProcess(buildUnitId)) RefreshAll();
  });
  // Worked out at tap time, since buildUnitId is set in OnShow and not here. A building that is
  // gone gives 0, which ShowItem ignores.
  const auto product = [this] {
    const BuildProcess* build = BuildManager::Instance().GetProcessBuild(buildUnitId);
    return build != nullptr ? build->gainItemId() : 0;
  };
  view.btnp本建筑加工点击.OnClick([product] { ShowItem(product()); });
  view.btnp加工点击.OnClick([product] { ShowItem(product()); });
  view.btnp原料点击.OnClick([this] {
    const BuildProcess* build = BuildManager::Instance().GetProcessBuild(buildUnitId);
    if (build != nullptr) ShowItem(build->consumeItemId());
  });
  leaderContainer = std::make_unique<UIBoxContainer<IndustryNodeLeaderBox>>(view.goIndustryNodeLeaderBox.seed());
  // The events may concern another building, so the id is compared before anything is redrawn.
  Listen<BuildLeaderEvent>([this](const BuildLeaderEvent& event) {
    if (event.buildUnitId == buildUnitId) RefreshAll();
  });
  Listen<ProcessBuildEvent>([this](const ProcessBuildEvent& event) {
    if (event.buildUnitId == buildUnitId) RefreshAll();
  });
}

void ProcessBuildingUI::OnShow() {
  if (uiParam() == nullptr) return Close();
  buildUnitId = uiParam()->buildUnitId;
  RefreshAll();
}

void ProcessBuildingUI::RefreshAll() {
  const BuildProcess* build = BuildManager::Instance().GetProcessBuild(buildUnitId);
  // The lookup gives null for a unit that is gone or is no workshop; the screen then closes before
  // any of the view is touched.
  if (build == nullptr) return Close();
  auto& view = uiView();
  const AtlasEngine& atlas = AtlasEngine::Instance();
  view.textp标题.SetText(fmt::format("{} · {}级", build->buildName(), build->level()));
  view.img建筑.SetSprite(atlas.GetBuildTileSprite(build->buildLvId()));

  const int product = build->gainItemId();
  const int consumed = build->consumeItemId();
  view.img本建筑加工.SetSprite(atlas.GetItemSprite(product));
  view.img加工.SetSprite(atlas.GetItemSprite(product));
  view.textp本建筑加工数量.SetText(AmountText(product, build->GetEffectiveCapacityPerYear()));
  view.textp产出解释.SetText(BuildStewardUtil::FormatOutputExplain(
      build->leaderId(), build->needProperty(), build->outputPerYearAtFull(), "预计年加工上限", "实际年加工上限"));
  const cfg::BuildingProcessMain* kind = build->processMainCfg();
  view.textp全部加工建筑标题.SetText("所有" + (kind != nullptr ? kind->Name : build->buildName()) + "生产总览");

  const ChainTotals totals = CollectChainTotals(consumed, product);
  view.img原料.SetSprite(atlas.GetItemSprite(consumed));
  view.textp原料生产.SetText(AmountText(consumed, totals.rawAvailableForProcess));
  view.textp加工数量.SetText(AmountText(product, totals.processedAmount));
  // The mark shows when raw goods fall short of the workshops: 80 processed against a capacity of
  // 100 shows it, 100 against 100 does not.
  view.go原料不足.SetActive(totals.processedAmount < totals.totalCapacity);

  IndustryStewardBoxHelper::RenderSlot(
      *leaderContainer, build->leaderId(), [this] { return buildUnitId; }, [this] { RefreshAll(); });

  view.reddot建筑升级.RefreshWithCount(BuildManager::Instance().CanUpgradeProcess(buildUnitId));
  // At the top the button stays tappable for its refusal, but greyed: no step is left to take.
  view.btnp建筑升级.SetGray(build->IsProcessLevelMax());
  // Cleared first because the paths below may leave without setting it, and the text of an earlier
  // level or building would otherwise remain.
  view.textp升级后年产.SetText("");
  if (build->IsProcessLevelMax()) {
    view.textp升级材料.SetText("已满级");
    return;
  }
  const auto cost = build->GetUpgradeConsume();
  view.textp升级材料.SetText(cost ? UpgradeCostText(*cost) : std::string());
  if (const int next = build->GetNextLevelCapacityPerYear(); next > 0 && product > 0) {
    view.textp升级后年产.SetText(
        NextLevelYieldText("年加工上限", product, build->level() + 1, build->GetEffectiveCapacityPerYear(), next));
  }
}

}  // namespace qelmara

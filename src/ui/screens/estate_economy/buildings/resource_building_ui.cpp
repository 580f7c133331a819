/*
 * Draws one raw-material building of the player's family and answers its buttons. OnShow stores
 * the unit id, and the building is looked up by it for each redraw and item tap. RefreshAll fills
 * the whole screen and runs on opening, after an upgrade attempt, from the steward slot and on
 * events for this building. Closing the screen gives a tutorial guide its chance to start.
 */
#include "ui/screens/estate_economy/buildings/resource_building_ui.h"

#include <fmt/format.h>

#include "config/tables/tb_building_resource_single.h"
#include "core/global_defines.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/build_utils.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/buildings/stewards/build_steward_util.h"
#include "gameplay/newgame/guide_manager.h"
#include "ui/framework/atlas/atlas_engine.h"
#include "ui/screens/estate_economy/buildings/building_screen_texts.h"
#include "ui/screens/estate_economy/items/item_ui.h"
#include "views/resource_building_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(ResourceBuildingUI);

std::optional<Rect> ResourceBuildingUI::TryGetBackButtonRect() const {
  // The button has a place on screen only once the view's assets are there; until then the caller
  // gets no rectangle.
  if (!IsAssetInit()) return std::nullopt;
  return uiView().btnp关闭.screenRect();
}

void ResourceBuildingUI::OnInit() {
  auto& view = uiView();
  view.btnp关闭.OnClick([this] { Close(); });
  view.btnp建筑升级.OnClick([this] {
    // The result of the upgrade is not looked at: the redraw follows whether or not the level
    // rose.
    BuildProtocol::UpgradeResourceBuild(buildUnitId);
    RefreshAll();
  });
  view.btnp原料点击.OnClick([this] {
    const BuildResource* build = BuildManager::Instance().GetResourceBuild(buildUnitId);
    if (build != nullptr && build->gainItemId() > 0) UIManager::Instance().Show<ItemUI>({build->gainItemId()});
  });
  leaderContainer = std::make_unique<UIBoxContainer<IndustryNodeLeaderBox>>(view.goIndustryNodeLeaderBox.seed());
  // Events for other buildings are passed over, as they change nothing drawn here.
  Listen<BuildLeaderEvent>([this](const BuildLeaderEvent& event) {
    if (event.buildUnitId == buildUnitId) RefreshAll();
  });
  Listen<ResourceBuildEvent>([this](const ResourceBuildEvent& event) {
    if (event.buildUnitId == buildUnitId) RefreshAll();
  });
}

void ResourceBuildingUI::OnShow() {
  if (uiParam() == nullptr) return Close();
  buildUnitId = uiParam()->buildUnitId;
  RefreshAll();
}

void ResourceBuildingUI::OnClose() { GuideManager::Instance().TryStartGuide1005(); }

void ResourceBuildingUI::RefreshAll() {
  const BuildResource* build = BuildManager::Instance().GetResourceBuild(buildUnitId);
  // Closes before the view is touched if the unit no longer resolves to a resource building.
  if (build == nullptr) return Close();
  auto& view = uiView();
  view.textp标题.SetText(fmt::format("{} · {}级", build->buildName(), build->level()));
  view.img建筑.SetSprite(AtlasEngine::Instance().GetBuildTileSprite(build->buildLvId()));

  const int itemId = build->gainItemId();
  const int output = build->GetEffectiveOutputPerYear();
  view.img原料.SetSprite(AtlasEngine::Instance().GetItemSprite(itemId));
  view.textp原料生产.SetText(itemId < 1 ? std::string() : fmt::format("{} {}", ItemNameOr(itemId, ""), output));
  view.textp产出解释.SetText(BuildStewardUtil::FormatOutputExplain(
      build->leaderId(), build->needProperty(), build->outputPerYearAtFull(), "预计年产", "实际年产"));

  IndustryStewardBoxHelper::RenderSlot(
      *leaderContainer, build->leaderId(), [this] { return buildUnitId; }, [this] { RefreshAll(); });

  view.reddot建筑升级.RefreshWithCount(BuildManager::Instance().CanUpgradeResourceBuild(buildUnitId));
  // At the top the button stays tappable for its refusal, but greyed: no step is left to take.
  view.btnp建筑升级.SetGray(build->level() >= GlobalDefines::ANCILLARY_BUILD_MAX_LV);
  // Blanked before the early return below, so that a building at the top level does not keep the
  // forecast drawn for a lower one.
  view.textp升级后年产.SetText("");
  if (build->level() >= GlobalDefines::ANCILLARY_BUILD_MAX_LV) {
    view.textp升级材料.SetText("已满级");
    return;
  }
  // The cost of a step sits in the row of the level it leads to: at level 3 the row for level 4 is
  // read. Without such a row both the cost and the forecast stay blank.
  const cfg::BuildingResourceSingle* next = Table<cfg::TbBuildingResourceSingle>().GetOrDefault(
      BuildUtils::GetBuildingLvId(build->buildId(), build->level() + 1));
  view.textp升级材料.SetText(next != nullptr ? UpgradeCostText(next->LvUpNeedConsume) : std::string());
  if (next != nullptr && itemId > 0) {
    // The next row's output is scaled by the present steward's efficiency, so that it compares
    // with the effective output of today and the difference shown comes from the level alone.
    view.textp升级后年产.SetText(
        NextLevelYieldText("年产", itemId, build->level() + 1, output,
                           BuildStewardUtil::ScaleOutput(next->OutputPerYear, build->GetStewardEfficiency())));
  }
}

}  // namespace qelmara

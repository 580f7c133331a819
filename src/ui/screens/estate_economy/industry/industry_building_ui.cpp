/*
 * Draws one industry node of the estate and handles its upgrade, its specialty and the order that
 * speeds the specialty up. OnShow stores the unit id, and mainBuild resolves it anew for each
 * redraw or tap that needs the node. RefreshAll resolves the node once and hands it to the smaller
 * refresh methods, which therefore need no null check of their own. Taps that change the node go
 * through BuildProtocol and end in RefreshAll, as do the events for this unit.
 */
#include "ui/screens/estate_economy/industry/industry_building_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building_industry_node_single.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_trade_area.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/build_utils.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/markets/trade/trade_component.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "ui/framework/atlas/atlas_engine.h"
#include "ui/screens/estate_economy/buildings/building_screen_texts.h"
#include "ui/screens/estate_economy/items/item_ui.h"
#include "views/industry_building_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(IndustryBuildingUI);

void IndustryBuildingUI::OnInit() {
  auto& view = uiView();
  view.btnp关闭.OnClick([this] { Close(); });
  view.btnp建筑升级.OnClick([this] { OnUpgradeClick(); });
  view.btnp超级生产.OnClick([this] { OnSuperProduceClick(); });
  view.btnp名产玩法.OnClick([this] { OnSpecialtyTipClick(); });
  view.btnp珍品.OnClick([this] { OnSpecialtyItemClick(); });
  leaderContainer = std::make_unique<UIBoxContainer<IndustryNodeLeaderBox>>(view.goIndustryNodeLeaderBox.seed());
  // Only events for the node on screen cause a redraw.
  Listen<BuildLeaderEvent>([this](const BuildLeaderEvent& event) {
    if (event.buildUnitId == buildUnitId) RefreshAll();
  });
  Listen<IndustryNodeUpgradeEvent>([this](const IndustryNodeUpgradeEvent& event) {
    if (event.buildUnitId == buildUnitId) RefreshAll();
  });
}

void IndustryBuildingUI::OnShow() {
  if (uiParam() == nullptr) return Close();
  buildUnitId = uiParam()->buildUnitId;
  RefreshAll();
}

// Null once the id no longer resolves to an industry node, so callers check it each time and do
// not keep the pointer.
BuildIndustryNode* IndustryBuildingUI::mainBuild() const {
  return BuildManager::Instance().GetIndustryNodeBuild(buildUnitId);
}

void IndustryBuildingUI::RefreshAll() {
  const BuildIndustryNode* node = mainBuild();
  if (node == nullptr) return Close();
  auto& view = uiView();
  const cfg::BuildMain* kind = node->mainCfg();
  view.textp标题.SetText(
      fmt::format("{}（{}）· {}级", node->fullName(), kind != nullptr ? kind->Name : "", node->level()));
  view.img建筑.SetSprite(AtlasEngine::Instance().GetBuildTileSprite(node->buildLvId()));
  RefreshRestockText(*node);
  RefreshSpecialty(*node);
  RefreshSuperProduceCost();
  RefreshLeader(*node);
  RefreshUpgrade(*node);
}

void IndustryBuildingUI::RefreshRestockText(const BuildIndustryNode& node) {
  const int years =
      TradeComponent::GetYearsUntilRestock(CurrentTurn(), TradeManager::Instance().SeasonStartTurnIndex());
  // A position outside any trade area gives null, and the text then names a plain 集市 as the source
  // of the goods.
  const cfg::TradeArea* area = TradeComponent::GetTradeAreaByPos(node.pos());
  uiView().textp进货数量.SetText(fmt::format("{}年后向 <color={}>[{}] </color> 进货 {} 份 <color={}>[{}]</color>",
                                             years, TagColor, area != nullptr ? area->Name : "集市",
                                             node.GetEffectiveMarketListCount(), TagColor,
                                             ItemNameOr(node.specialtyItemId(), "珍品")));
}

void IndustryBuildingUI::RefreshSpecialty(const BuildIndustryNode& node) {
  auto& view = uiView();
  const int itemId = node.specialtyItemId();
  // Blank without a specialty, so as not to keep another node's picture.
  view.img名产图标.SetSprite(AtlasEngine::Instance().GetItemSprite(itemId));
  // The slider is held between 0 and 1 even if the progress runs past a full bar; the text below
  // still shows the unclamped number.
  view.slider名产.SetValue(std::clamp(node.specialtyProgressNormalized(), 0.0f, 1.0f));
  const int gain = node.GetAnnualSpecialtyProgressGain();
  const int full = BuildIndustryNode::kProgressPerSpecialty;
  // The yearly gain stands between progress and goal: progress 40 with a gain of 5 reads 40+5/ and
  // then the goal. With no gain the +0 is left out.
  const std::string progress =
      gain < 1 ? fmt::format("{}/{}", node.specialtyProgress(), full)
               : fmt::format("{}<color=#54C951>+{}</color>/{}", node.specialtyProgress(), gain, full);
  view.textp掉落率高亮.SetText(progress + " · 进度满获得" + ItemNameOr(itemId, "名产"));
}

void IndustryBuildingUI::RefreshSuperProduceCost() {
  uiView().textp超级生产消耗.SetText(fmt::format("{}{}", 1, EmojiHelper::GetEmoji(GlobalDefines::item_生产令_ID)));
}

void IndustryBuildingUI::RefreshLeader(const BuildIndustryNode& node) {
  IndustryStewardBoxHelper::RenderSlot(
      *leaderContainer, node.leaderId(), [this] { return buildUnitId; }, [this] { RefreshAll(); });
}

void IndustryBuildingUI::RefreshUpgrade(const BuildIndustryNode& node) {
  auto& view = uiView();
  view.reddot建筑升级.RefreshWithCount(BuildManager::Instance().CanUpgradeIndustryNode(node.unitId()));
  // At the top the button stays tappable for its refusal, but greyed: no step is left to take.
  view.btnp建筑升级.SetGray(node.isLevelMax() || node.level() >= GlobalDefines::INDUSTRY_NODE_MAX_LV);
  // Either test is enough to count as the top, the node's own or the global level limit; past this
  // point a next level may be looked up.
  if (node.isLevelMax() || node.level() >= GlobalDefines::INDUSTRY_NODE_MAX_LV) {
    view.textp升级材料.SetText("已满级");
    return;
  }
  // The price of an upgrade is kept in the row of the level being reached, so a node at level 2
  // reads the row for level 3. A missing row leaves the cost blank.
  const cfg::BuildingIndustryNodeSingle* next = Table<cfg::TbBuildingIndustryNodeSingle>().GetOrDefault(
      BuildUtils::GetBuildingLvId(node.buildId(), node.level() + 1));
  view.textp升级材料.SetText(next != nullptr ? UpgradeCostText(next->LvUpNeedConsume) : std::string());
}

void IndustryBuildingUI::OnUpgradeClick() {
  // The screen is redrawn whatever the outcome, since the result is not looked at here.
  BuildProtocol::UpgradeIndustryNode(buildUnitId);
  RefreshAll();
}

void IndustryBuildingUI::OnSuperProduceClick() {
  const BuildIndustryNode* node = mainBuild();
  if (node == nullptr) return;
  // Asked before the question is put, so the player is not made to confirm an order that would be
  // refused at once.
  if (const Refusal refusal = BuildProtocol::ProductionOrderRefusal()) return ShowTips(*refusal);
  // The estimate is this year's gain times the years one order stands for: with a gain of 4, it is
  // 4 times kSuperProduceYears. A node that gains nothing is offered +0.
  const std::string question =
      fmt::format("是否消耗{}{}加速名产进度（预计+{}）？", 1, EmojiHelper::GetEmoji(GlobalDefines::item_生产令_ID),
                  BuildProtocol::kSuperProduceYears * node->GetAnnualSpecialtyProgressGain());
  // Copied because the answer comes later: the order goes to the node the question was about, even
  // if buildUnitId has changed by then.
  const BuildUnitId unitId = buildUnitId;
  // The order is sent only from the confirm callback, and the redraw waits for the order's own
  // callback in turn.
  NotifyManager::Instance().Notify(
      "超级生产", question, cfg::ItemPrice{GlobalDefines::item_生产令_ID, 1},
      [this, unitId] { BuildProtocol::SuperProduceSpecialty(unitId, [this] { RefreshAll(); }); });
}

void IndustryBuildingUI::OnSpecialtyTipClick() {
  const BuildIndustryNode* node = mainBuild();
  if (node == nullptr) return;
  const int gain = node->GetAnnualSpecialtyProgressGain();
  // A gain below 1 is explained by the want of a steward instead of being shown as a growth of 0.
  const std::string text =
      gain < 1 ? std::string("今年暂无可增长进度（需委派管事）")
               : fmt::format("今年可增长 {} 点名产进度；进度达到 {} 后获得 [{}]", gain,
                             BuildIndustryNode::kProgressPerSpecialty, ItemNameOr(node->specialtyItemId(), "名产"));
  NotifyManager::Instance().SimpleNotify("名产", text);
}

void IndustryBuildingUI::OnSpecialtyItemClick() {
  const BuildIndustryNode* node = mainBuild();
  // Without a specialty, or with the node gone, the tap does nothing.
  if (node != nullptr && node->specialtyItemId() > 0) UIManager::Instance().Show<ItemUI>({node->specialtyItemId()});
}

}  // namespace qelmara

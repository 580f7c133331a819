/*
 * Lists one row per trade area of the config table, sorted by the level of the area's market
 * building. RebuildList keeps area ids in list, and RenderBox joins three sources for a row: the
 * table for the name, the building for the level and the trade manager for the funds. The row's
 * button focuses the camera on the market and opens its screen.
 */
#include "ui/screens/estate_economy/summary/summary_market_ui.h"

#include <fmt/format.h>
#include <algorithm>
#include "config/tables/tb_trade_area.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/markets/trade/trade_component.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "gameplay/mini_game/mini_game_manager.h"
#include "messages/economy/trade.h"
#include "ui/map/camera/camera_utils.h"
#include "ui/screens/estate_economy/markets/market_main_ui.h"
#include "ui/screens/estate_economy/summary/summary_sort_mark.h"
#include "views/summary_market_box_view.h"
#include "views/summary_market_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(SummaryMarketUI);

namespace {

const BuildBasic* MarketOf(const cfg::TradeArea& area) { return BuildManager::Instance().GetBuild(area.MarketId); }

// An area whose market building isn't found has level 0, so it sorts ahead of level 1 when
// ascending and its row reads level 0.
int LevelOf(const cfg::TradeArea& area) {
  const BuildBasic* market = MarketOf(area);
  return market != nullptr ? market->level() : 0;
}

}  // namespace

void SummaryMarketUI::OnInit() {
  auto& view = uiView();
  view.sv总览.Bind([this](SummaryMarketBoxView& box, int index) { RenderBox(box, index); },
                   [this] { return static_cast<int>(list.size()); });
  view.btnp等级排序.OnClick([this] {
    levelAscending = !levelAscending;
    RebuildList();
  });
  // The funds have no order of their own: the list is only drawn afresh.
  view.btnp资金排序.OnClick([this] { RebuildList(); });
}

void SummaryMarketUI::OnShow() {
  levelAscending = true;
  RebuildList();
}

void SummaryMarketUI::RebuildList() {
  // The pointers serve the sort and are dropped when the method ends. What stays behind is the
  // ids.
  std::vector<const cfg::TradeArea*> areas;
  for (const cfg::TradeArea& area : Table<cfg::TbTradeArea>().DataList()) areas.push_back(&area);
  // Equal levels fall back to the area id in both directions. Areas 1, 2, 3 with levels 2, 1, 2
  // come out as 2, 1, 3 ascending and as 1, 3, 2 descending.
  std::stable_sort(areas.begin(), areas.end(), [this](const cfg::TradeArea* a, const cfg::TradeArea* b) {
    const int levelA = LevelOf(*a);
    const int levelB = LevelOf(*b);
    if (levelA != levelB) return levelAscending ? levelA < levelB : levelA > levelB;
    return a->Id < b->Id;
  });
  list.clear();
  for (const cfg::TradeArea* area : areas) list.push_back(area->Id);
  firstGoButtonRect.reset();
  ShowSortMark(uiView().img等级排序, levelAscending);
  uiView().sv总览.ForceUpdate();
}

void SummaryMarketUI::RenderBox(SummaryMarketBoxView& box, int index) {
  const cfg::TradeArea* area = Table<cfg::TbTradeArea>().GetOrDefault(list[index]);
  if (area == nullptr) return;
  const int level = LevelOf(*area);
  // May be null for an area without trade data. The remaining fund then reads 0, while the maximum
  // still follows from the market level.
  const msg::TradeAreaInfo* info = TradeManager::Instance().GetAreaInfo(area->Id);
  box.textp市场.SetText(area->Name);
  box.textp等级.SetText(fmt::format("{0}级", level));
  box.textp资金.SetText(
      fmt::format("{0}/{1}", info != nullptr ? info->fund_pool_remain() : 0, TradeComponent::GetFundPoolMax(level)));
  // The mini game is looked up by the market's building id, not by the area id that list holds.
  box.reddotDot.RefreshWithCount(MiniGameManager::Instance().MarketHasActiveBegMiniGame(area->MarketId) ? 1 : 0);
  if (index == 0) firstGoButtonRect = box.btnp前往.screenRect();
  const int areaId = area->Id;
  box.btnp前往.OnClick([areaId] {
    const cfg::TradeArea* target = Table<cfg::TbTradeArea>().GetOrDefault(areaId);
    if (target == nullptr) return;
    // Without a building there is no place to focus on, so the camera stays put and the market
    // screen opens all the same.
    if (const BuildBasic* market = MarketOf(*target)) CameraUtils::CameraFocus(market->pos());
    UIManager::Instance().Show<MarketMainUI>({.areaId = areaId});
  });
}

}  // namespace qelmara

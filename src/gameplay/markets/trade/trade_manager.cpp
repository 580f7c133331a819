/*
 * Holds the trade state as one optional module that is copied in from a save, copied back out to
 * it, and built from the area table on first use. A new game, a due turn start and the recovery of
 * a save without trade data all reach RefreshAllSeasons, the one place that sets the season's
 * start turn. Load only notes that a season is missing, so RecoverAfterLoad has to follow it.
 */
#include "gameplay/markets/trade/trade_manager.h"

#include "base/diagnostics/log.h"
#include "base/ranges.h"
#include "config/tables/tb_trade_area.h"
#include "core/event_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/markets/trade/trade_component.h"
#include "gameplay/markets/trade/trade_event.h"
#include "messages/save/main.h"

namespace qelmara {

void TradeManager::Load(msg::GameMainData& data) {
  needsFirstSeason_ = !data.has_trade_module();
  if (needsFirstSeason_) {
    LogError("[TradeManager] Load 失败：TradeModule 为 null");
    // Drops the state of whatever game was loaded before, so that EnsureModule builds new entries.
    module_.reset();
  } else {
    module_ = data.trade_module();
  }
}

void TradeManager::RecoverAfterLoad() {
  if (needsFirstSeason_) RefreshAllSeasons(CurrentTurn());
}

void TradeManager::Save(msg::GameMainData& data) {
  // While no module has been built, no trade section is written.
  if (module_) *data.mutable_trade_module() = *module_;
}

void TradeManager::GameInit() { RefreshAllSeasons(CurrentTurn()); }

void TradeManager::GameTurnEnd() {
  for (msg::TradeAreaInfo& area : *Module().mutable_area_list()) TradeComponent::RegressShortBias(area);
}

void TradeManager::GameTurnStart() {
  EnsureModule();
  if (TradeComponent::ShouldRefreshSeason(CurrentTurn(), SeasonStartTurnIndex())) RefreshAllSeasons(CurrentTurn());
}

msg::TradeModule& TradeManager::Module() {
  EnsureModule();
  return *module_;
}

void TradeManager::EnsureModule() {
  if (module_) return;
  module_.emplace();
  for (const cfg::TradeArea& row : Table<cfg::TbTradeArea>().DataList()) module_->add_area_list()->set_area_id(row.Id);
}

void TradeManager::RefreshAllSeasons(int turn) {
  // Cleared here, so a later RecoverAfterLoad doesn't start the season a second time.
  needsFirstSeason_ = false;
  msg::TradeModule& module = Module();
  module.set_season_start_turn_index(turn);
  for (msg::TradeAreaInfo& area : *module.mutable_area_list()) {
    // An entry whose area has no row in the table is kept but not refreshed.
    if (const cfg::TradeArea* row = TradeComponent::GetTradeAreaCfg(area.area_id())) {
      TradeComponent::RefreshAreaSeason(area, *row);
    }
  }
  Publish(TradeEvent{TradeEvent::EventType::SeasonRefreshed});
}

msg::TradeAreaInfo* TradeManager::GetAreaInfo(int areaId) {
  // The pointer leads into the module itself, so what is written through it is saved.
  return FindIf(*Module().mutable_area_list(), [&](const auto& area) { return area.area_id() == areaId; });
}

msg::TradeGoodsState* TradeManager::GetGoodsState(int areaId, int itemId) {
  msg::TradeAreaInfo* area = GetAreaInfo(areaId);
  if (area == nullptr) return nullptr;
  return FindIf(*area->mutable_goods_list(), [&](const auto& goods) { return goods.item_id() == itemId; });
}

}  // namespace qelmara

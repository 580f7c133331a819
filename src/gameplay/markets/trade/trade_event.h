#pragma once

namespace qelmara {

struct TradeEvent {
  enum class EventType { SeasonRefreshed, AreaUpdated, MarketUpgraded };
  EventType eventType = EventType::SeasonRefreshed;
  int areaId = 0;  // 0 for a new season, which concerns them all
};

}  // namespace qelmara

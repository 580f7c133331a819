/*
 * Takes the player to a market: closes the affair screen, sends the camera to the market's cell
 * and then opens the market screen for the trade area.
 */
#include "ui/screens/news_events_court/industry_order_screen_presenter.h"

#include "ui/framework/ui_manager.h"
#include "ui/map/camera/camera_utils.h"
#include "ui/screens/estate_economy/markets/market_main_ui.h"

namespace qelmara {

void IndustryOrderScreenPresenter::NavigateToMarket(Cell marketCell, int tradeAreaId) {
  UIManager& screens = UIManager::Instance();
  screens.Close<AffairMainUI>();
  CameraUtils::CameraFocus(marketCell);
  screens.Show<MarketMainUI>({.areaId = tradeAreaId});
}

}  // namespace qelmara

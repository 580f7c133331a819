#include "ui/map/states/buy_land_map_state.h"

#include "core/event_manager.h"
#include "core/notify/notify_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/grid/map_grid_event.h"
#include "gameplay/map/map_protocol.h"
#include "ui/map/map_scene.h"
#include "ui/map/map_screens.h"

namespace qelmara {
namespace {

// With no price on the map, the player would not know whether anything can be bought.
void TellWhyNoLandIsForSale() {
  if (const Refusal noLand = MapProtocol::NoLandForSaleReason()) ShowTips(*noLand);
}

}  // namespace

void BuyLandMapState::OnEnter(const MapStateParam&) {
  // A first purchase begins with a look at home. A larger estate's land is for sale round its border, which the map
  // need not show when the land button is pressed (a player came to it from a far market): the view moves home and
  // keeps its zoom.
  const Family* family = FamilyManager::Instance().myFamily();
  if (family != nullptr && family->posList().size() == 1) {
    scene_.cameraMovement().FocusOn(HexMetrics::CellToWorld(family->centerPos()));
  } else if (family != nullptr && !family->posList().empty()) {
    scene_.cameraMovement().MoveToPositionWithZoom(HexMetrics::CellToWorld(family->centerPos()));
  }

  purchases_ = Subscribe<MapGridEvent>([](const MapGridEvent&) {
    MapScreens::SetLaneBuyActive(true);
    TellWhyNoLandIsForSale();
  });
  MapScreens::ShowOverlay();
  MapScreens::SetLaneBuyActive(true);
  MapScreens::SetLayoutActive(false);
  TellWhyNoLandIsForSale();
}

void BuyLandMapState::OnExit() {
  purchases_.Reset();
  MapScreens::CloseOverlay();
}

}  // namespace qelmara

#include "ui/map/states/buy_land_map_state.h"

#include <algorithm>
#include <cmath>

#include "core/event_manager.h"
#include "core/notify/notify_manager.h"
#include "engine/screen.h"
#include "engine/world/camera.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/grid/map_grid_event.h"
#include "gameplay/map/map_protocol.h"
#include "ui/map/camera/camera_movement_x.h"
#include "ui/map/map_scene.h"
#include "ui/map/map_screens.h"

namespace qelmara {
namespace {

// With no price on the map, the player would not know whether anything can be bought.
void TellWhyNoLandIsForSale() {
  if (const Refusal noLand = MapProtocol::NoLandForSaleReason()) ShowTips(*noLand);
}

// The view's half size keeps off the header and the overlay's panel, which cover the map's top and foot.
constexpr float kSeenShare = 0.7f;

// Whether a cell for sale would show round home at this size of view.
bool AnyForSaleInView(const Family& family, Vec2 home, float size) {
  const float halfHeight = size * kSeenShare;
  const float halfWidth = size * engine::Screen::kAspect * kSeenShare;
  return std::ranges::any_of(family.GetNeighbors(), [&](Cell cell) {
    const Vec2 offset = HexMetrics::CellToWorld(cell) - home;
    return std::abs(offset.x) <= halfWidth && std::abs(offset.y) <= halfHeight;
  });
}

}  // namespace

void BuyLandMapState::OnEnter(const MapStateParam&) {
  // A first purchase begins with a look at home. A larger estate's land is for sale round its border, which the map
  // need not show when the land button is pressed (a player came to it from a far market): the view moves home and
  // keeps its zoom, unless no cell for sale would show at it: a grown clan's player, zoomed in on the house, saw no
  // price anywhere and never found how to buy land, so the view then widens as far as it goes.
  const Family* family = FamilyManager::Instance().myFamily();
  if (family != nullptr && family->posList().size() == 1) {
    scene_.cameraMovement().FocusOn(HexMetrics::CellToWorld(family->centerPos()));
  } else if (family != nullptr && !family->posList().empty()) {
    const Vec2 home = HexMetrics::CellToWorld(family->centerPos());
    const float size = engine::Camera::Main().orthographicSize();
    if (AnyForSaleInView(*family, home, size)) {
      scene_.cameraMovement().MoveToPositionWithZoom(home);
    } else {
      scene_.cameraMovement().MoveToPositionWithZoom(home, CameraMovementX::maxZoomScale,
                                                     CameraMovementX::kFocusSeconds);
    }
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

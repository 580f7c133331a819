#include "ui/screens/clan/succession/clan_end_common.h"

#include <algorithm>

#include "engine/node.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/map/camera/camera_movement_x.h"
#include "ui/map/camera/camera_utils.h"
#include "ui/map/map_scene.h"
#include "ui/portrait/avatar_graphic.h"
#include "ui/screens/people/role_ui.h"

namespace qelmara::clan_end {

bool OnLocateClick(Cell cell, engine::Node& panel) {
  if (cell == Cell{}) return false;
  MapScene* scene = MapScene::Current();
  if (scene == nullptr) return false;
  // The announcement stays open, so the seat is brought into the strip of map between the panel's foot and the main
  // screen's bottom row, whose seal of the year stands higher than the bar. A seat's gatehouse and bubble stand above
  // its cell and its plate below; the panel steps up towards the top bar as far as that strip needs to hold them with
  // room to spare, and the seat is set in the strip's middle, so that it still shows clear of the bar once closed.
  constexpr float kCanvasHeight = 1920;
  constexpr float kTopBar = 330;     // the header, its purse row clear of the title plaque
  constexpr float kBottomRow = 260;  // the seal of the year over the feature bar, with a margin
  constexpr float kBar = 200;        // the bar alone, which is all that lies under the seat's middle column
  constexpr float kSeatAbove = 200;  // the gatehouse and its bubble over the cell, with a margin
  constexpr float kSeatBelow = 100;  // the plate under it, with a margin
  constexpr float kLeastStrip = kSeatAbove + kSeatBelow + 120;
  // The screen rect is in the window's pixels, the layout in the canvas's points; the panel may still be scaling up
  // from its opening about its centre, so its resting edges are counted from that.
  const Rect rect = panel.screenRect();
  const float drawn = panel.size().y * panel.scale().y;
  const float pixelsPerPoint = drawn > 0 ? rect.height / drawn : 1;
  const float middle = (rect.y + rect.height / 2) / pixelsPerPoint;
  const float foot = middle - panel.size().y / 2;
  const float head = middle + panel.size().y / 2;
  const float lift = std::clamp(kBottomRow + kLeastStrip - foot, 0.f, std::max(0.f, kCanvasHeight - kTopBar - head));
  if (lift > 0) panel.SetAnchoredPosition(panel.anchoredPosition() + Vec2{0, lift});
  const float stripTop = foot + lift;
  // A panel too tall to leave the seat room above the seal lets it down beside the seal, over the bar alone.
  const float floor = stripTop - kSeatAbove - kSeatBelow >= kBottomRow ? kBottomRow : kBar;
  const float aimY = std::max((stripTop + floor + kSeatBelow - kSeatAbove) / 2, floor + kSeatBelow);
  const float unitsPerPixel = 2 * CameraMovementX::minZoomScale / kCanvasHeight;
  Vec2 point = HexMetrics::CellToWorld(cell);
  point.y += (kCanvasHeight / 2 - aimY) * unitsPerPixel;
  scene->cameraMovement().FocusOn(point);
  return true;
}

void CentreLocatedSeat(Cell cell, bool located) {
  if (located) CameraUtils::CameraFocus(cell);
}

void OpenLeaderSheet(RoleId leaderId) {
  if (leaderId != 0) UIManager::Instance().Show<RoleUI>({leaderId, RoleUIFamilyRelationTab::Son});
}

const RoleBasic* ShowLeader(AvatarGraphic& portrait, RoleId leaderId, bool gray) {
  const RoleBasic* leader = leaderId != 0 ? RoleManager::Instance().GetRole(leaderId) : nullptr;
  portrait.SetActive(leader != nullptr);
  if (leader != nullptr) {
    portrait.Fill(leaderId);
    portrait.SetGrayscale(gray);
  }
  return leader;
}

const RoleBasic* ShowLastLeader(AvatarGraphic& portrait, engine::Node& frame, RoleId leaderId) {
  frame.SetGray(true);
  return ShowLeader(portrait, leaderId, /*gray=*/true);
}

}  // namespace qelmara::clan_end

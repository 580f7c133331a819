#include "ui/screens/clan/succession/clan_end_common.h"

#include "engine/node.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/map/camera/camera_movement_x.h"
#include "ui/map/map_scene.h"
#include "ui/portrait/avatar_graphic.h"
#include "ui/screens/people/role_ui.h"

namespace qelmara::clan_end {

void OnLocateClick(Cell cell, const engine::Node& footer) {
  if (cell == Cell{}) return;
  MapScene* scene = MapScene::Current();
  if (scene == nullptr) return;
  // The announcement stays open over the middle of the map, so the place is brought into the strip of map between its
  // foot and the main screen's bottom row, where that strip is tall enough to show it.
  constexpr float kCanvasHeight = 1920;
  constexpr float kBottomRow = 200;
  constexpr float kBelowFooter = 70;
  constexpr float kLeastStrip = 160;
  const float stripTop = footer.screenRect().y - kBelowFooter;
  const float aimY = stripTop - kBottomRow >= kLeastStrip ? (stripTop + kBottomRow) / 2 : kCanvasHeight / 2;
  const float unitsPerPixel = 2 * CameraMovementX::minZoomScale / kCanvasHeight;
  Vec2 point = HexMetrics::CellToWorld(cell);
  point.y += (kCanvasHeight / 2 - aimY) * unitsPerPixel;
  scene->cameraMovement().FocusOn(point);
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

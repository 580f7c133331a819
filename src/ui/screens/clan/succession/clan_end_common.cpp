#include "ui/screens/clan/succession/clan_end_common.h"

#include "engine/node.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/map/camera_utils.h"
#include "ui/portrait/avatar_graphic.h"
#include "ui/screens/people/role_ui.h"

namespace qelmara::clan_end {

void OnLocateClick(Cell cell) {
  if (cell != Cell{}) CameraUtils::CameraFocus(cell);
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

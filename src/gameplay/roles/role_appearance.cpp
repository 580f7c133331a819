/*
 * Replaces a person's avatar in the saved record and announces it, and opens the facial genetics
 * for writing.
 */
#include <utility>

#include "core/event_manager.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

msg::RoleFacialGenetics& RoleBasic::facialGenetics() { return RoleInfoExtensions::EnsureFacialGenetics(*mainInfo_); }

void RoleBasic::ModifyAvatar(msg::RoleAvatar avatarMsg) {
  RoleInfoExtensions::EnsureAvatar(*mainInfo_) = std::move(avatarMsg);
}

void RoleProtocol::ModifyAvatar(RoleId roleId, msg::RoleAvatar avatar) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  // An unknown id publishes nothing.
  if (role == nullptr) return;
  role->ModifyAvatar(std::move(avatar));
  // Sent after the write, so a listener finds the new avatar; the event names no person.
  Publish(RoleEvent{RoleEvent::EventType::AvatarChange});
}

}  // namespace qelmara

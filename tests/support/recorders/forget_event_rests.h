#pragma once

#include "gameplay/events/game_event_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

// A story marks the members it is about, so that the stories of this year and the next two take someone else.
inline constexpr int kNamedLatelyFlag = 64;

// Lets a test play one event over and over within a year: its rests end, and so do the marks of the people it named.
inline void ForgetEventRests() {
  GameEventManager::Instance().ForgetRests();
  for (const RoleBasic* role : RoleManager::Instance().CollectAllAliveRoles()) {
    RoleProtocol::RemoveRoleFlag(role->id(), kNamedLatelyFlag);
  }
}

}  // namespace qelmara

#pragma once

#include "base/ids.h"

namespace qelmara {

// Published by the role commands so that screens and red dots refresh.
struct RoleEvent {
  enum class EventType {
    APChange = 0,
    AvatarChange = 1,
    AttrChange = 2,
    TraitChange = 3,
    LockFortunePick = 4,
    SetFortunePick = 5,
    SetCrownGift = 6,
    RoleRemoved = 7,
    ConcubineSlotUnlocked = 8,
    ConcubineAdded = 9,
    FavoriteChange = 10,
  };

  EventType eventType = EventType::APChange;
  RoleId roleId = 0;  // 0 when the event concerns no single person.
  RoleId partnerRoleId = 0;

  bool operator==(const RoleEvent&) const = default;
};

}  // namespace qelmara

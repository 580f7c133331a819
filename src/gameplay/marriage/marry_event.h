#pragma once

#include "base/ids.h"

namespace qelmara {

// Published by the marriage commands and by the road events of the bridal procession.
struct MarryEvent {
  enum class EventType {
    StartMatch = 0,
    ResetMatchmaking = 1,
    FetchBrideOptionSelected = 2,
    PrimaryMarriageComplete = 3,  // Only when a spouse came from the player's family.
  };

  EventType eventType = EventType::StartMatch;
  int fetchBrideOptionId = 0;
  RoleId newPersonId1 = 0;
  RoleId newPersonId2 = 0;
  RoleId participantRoleId = 0;  // The guest of a road event.
};

}  // namespace qelmara

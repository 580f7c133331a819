#pragma once

#include "base/ids.h"

namespace qelmara {

// Published by the court's commands.
struct CourtEvent {
  enum class EventType {
    AddOfficial = 0,
    ResignOfficial = 1,
    DonateTask = 2,
    PromotionSettled = 3,
    SetOfficialRank = 4
  };

  EventType eventType = EventType::AddOfficial;
  RoleId roleId = 0;
};

}  // namespace qelmara

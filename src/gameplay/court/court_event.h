#pragma once

#include "base/ids.h"

namespace qelmara {

// Published by the court's commands. Leaving office publishes nothing: it follows a death or a departure from the
// family, and the screens that show an office ask again whether it is held.
struct CourtEvent {
  enum class EventType { AddOfficial = 0, DonateTask = 2, PromotionSettled = 3, SetOfficialRank = 4 };

  EventType eventType = EventType::AddOfficial;
  RoleId roleId = 0;
};

}  // namespace qelmara

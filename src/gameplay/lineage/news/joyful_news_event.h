#pragma once

namespace qelmara {

// One of the family news' red-dot counts may have changed.
struct JoyfulNewsEvent {
  enum class EventType {
    ConceptionRedDotChanged = 0,
    BirthRedDotChanged = 1,
    CrownGiftRedDotChanged = 2,
    FortunePickRedDotChanged = 3,
    DeathRedDotChanged = 4,
    BriefRedDotChanged = 5,
  };

  EventType eventType = EventType::ConceptionRedDotChanged;
};

}  // namespace qelmara

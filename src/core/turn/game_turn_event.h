#pragma once

namespace qelmara {

struct GameTurnEvent {
  enum class EventType {
    GameTurnEnd = 1,       // Every end-of-year step has run; the year is still the old one.
    GameTurnStart = 2,     // The year was raised and every start-of-year step has run.
    CloudStartExpend = 3,  // The clouds begin to open over the new year.
    GameInitDone = 4,      // Every new-game step has run.
    CloudEndExpend = 5,    // The clouds have opened.
    GamePreDone = 6,       // A new or saved game is ready on screen.
    BlockedBySuddenEvent = 7,
  };

  EventType eventType;
};

}  // namespace qelmara

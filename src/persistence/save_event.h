#pragma once

namespace qelmara {

// A game has been built, loaded or saved.
struct SaveEvent {
  enum class EventType { NewGame = 0, LoadGame = 1, SaveGame = 2 };

  EventType eventType = EventType::NewGame;
};

}  // namespace qelmara

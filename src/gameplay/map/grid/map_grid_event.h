#pragma once

namespace qelmara {

// A cell was bought, or changed hands.
struct MapGridEvent {
  enum class EventType { Buy };

  EventType eventType = EventType::Buy;
};

}  // namespace qelmara

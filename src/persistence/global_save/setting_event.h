#pragma once

namespace qelmara {

// The player changed a setting.
struct SettingEvent {
  enum class EventType { DisplayNameChange = 0, AudioChange = 1 };

  EventType eventType = EventType::DisplayNameChange;
};

}  // namespace qelmara

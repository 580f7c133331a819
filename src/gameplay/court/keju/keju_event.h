#pragma once

namespace qelmara {

// Published by the examination's commands and by its selection screen when it opens.
struct KejuEvent {
  enum class EventType { PayTravelFee = 0, ExamSettled = 1, OpenSelectUI = 2 };

  EventType eventType = EventType::PayTravelFee;
  bool isCivil = true;
};

}  // namespace qelmara

/*
 * Carries the notices that the event manager publishes when an event starts, is resolved or runs
 * out of time.
 */
#pragma once

#include <cstdint>

#include "messages/events/game_event.h"

namespace qelmara {

struct GameEventActivatedEvent {
  std::int32_t instanceId = 0;
  int graphId = 0;
  msg::GameEventLifecycle lifecycle = msg::GameEventLifecycle::EVENT_LIFECYCLE_UNSPECIFIED;
};

struct GameEventResolvedEvent {
  int graphId = 0;
};

struct GameEventTimeoutEvent {
  int graphId = 0;
};

}  // namespace qelmara

#pragma once

#include <algorithm>
#include <vector>

#include "core/event_manager.h"
#include "gameplay/roles/role_event.h"

namespace qelmara {

// Records the role events that are published while it lives.
class RoleEventLog {
 public:
  int Count(RoleEvent::EventType type) const {
    return static_cast<int>(std::ranges::count(events, type, &RoleEvent::eventType));
  }

  std::vector<RoleEvent> events;

 private:
  Subscription subscription_ = Subscribe<RoleEvent>([this](const RoleEvent& event) { events.push_back(event); });
};

}  // namespace qelmara

#include "gameplay/events/game_event_instance.h"

#include "base/unbuilt.h"

namespace qelmara {

int GameEventInstance::GraphId() const {
  Unbuilt("narrative events");
  return 0;
}

RoleId GameEventInstance::RoleId1() const {
  Unbuilt("narrative events");
  return 0;
}

RoleId GameEventInstance::RoleId2() const {
  Unbuilt("narrative events");
  return 0;
}

}  // namespace qelmara

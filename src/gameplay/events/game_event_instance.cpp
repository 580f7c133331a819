/*
 * Answers each query about a running event with a fixed neutral value after calling Unbuilt,
 * reading no stored state.
 */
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

std::int32_t GameEventInstance::InstanceId() const {
  Unbuilt("narrative events");
  return 0;
}

bool GameEventInstance::IsActive() const {
  Unbuilt("narrative events");
  return false;
}

FamilyId GameEventInstance::FamilyId1() const {
  Unbuilt("narrative events");
  return 0;
}

Cell GameEventInstance::Location1() const {
  Unbuilt("narrative events");
  return {};
}

int GameEventInstance::CountdownRemaining() const {
  Unbuilt("narrative events");
  // Minus one rather than zero, since a negative number means no countdown while zero would read
  // as no turns left.
  return -1;
}

}  // namespace qelmara

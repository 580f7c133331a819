#pragma once

#include <string>

#include "base/ids.h"
#include "gameplay/families/family_kind.h"

namespace qelmara {

struct FamilyKindChangedEvent {
  FamilyId familyId = 0;
  FamilyKind kind = FamilyKind::Unspecified;
};

// Somebody joined, left or died in the player's family.
struct FamilyMemberChangedEvent {};

struct FamilyLeaderChangeEvent {};

struct FamilyPlayerInfluenceChangedEvent {
  int delta = 0;  // the change actually made, after clamping
};

struct FamilyLevelBreakthroughEvent {
  int newLevelId = 0;
};

// One of a rival clan's four values moved.
struct FamilyNpcClanStateChangedEvent {
  FamilyId familyId = 0;
  std::string stateKey;  // one of FamilyProtocol::ClanStateKey*
  int oldValue = 0;
  int newValue = 0;
  int oldTierId = 0;
  int newTierId = 0;
};

struct FamilyWorkRedDotChangedEvent {};

struct FamilyOfficeChangedEvent {};

struct ServantEvent {
  enum class EventType { Employ, Assign, CancelAssign };
  EventType eventType = EventType::Employ;
};

}  // namespace qelmara

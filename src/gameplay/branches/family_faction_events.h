#pragma once

#include "base/ids.h"
#include "gameplay/branches/family_faction_kind.h"

namespace qelmara {

struct FamilyFactionKindChangedEvent {
  int FactionId = 0;
  FamilyFactionKind KindBefore = FamilyFactionKind::Unspecified;
  FamilyFactionKind KindAfter = FamilyFactionKind::Unspecified;
};

struct FamilyFactionUpkeepTierChangedEvent {
  int FactionId = 0;
  int TierBefore = 0;
  int TierAfter = 0;
};

struct FamilyFactionLoyaltyChangedEvent {
  int FactionId = 0;
  int LoyaltyBefore = 0;
  int LoyaltyAfter = 0;
};

// An outer branch driven out has risen as a clan of its own.
struct OuterFactionRebellionStartedEvent {
  int FactionId = 0;
  FamilyId NewFamilyId{};
};

}  // namespace qelmara

#pragma once

#include <optional>

#include "gameplay/roles/life_stage/age_utils.h"

namespace qelmara {

// The shape of a generated family tree.
struct FamilyTreeGenProfile {
  static constexpr int DefaultMaxMembers = 30;

  // Grander clans have more children.
  static FamilyTreeGenProfile ForInfluenceTier(int tier);
  // Nothing when the parent is too young to have had a child.
  std::optional<YearAgeRange> TryGetChildAgeRange(int youngerParentAge) const;

  int HeadMinAge = 45;
  int HeadMaxAge = 70;
  int HeadChildMin = 1;
  int HeadChildMax = 5;
  int ChildMin = 0;
  int ChildMax = 5;
  float PartnerChance = 0.5f;
  int MinExpandAge = 18;
  int MinParentChildAgeGap = 18;
  int MaxParentChildAgeGap = 35;
  int MaxMembers = DefaultMaxMembers;
  int MaxDepth = 8;
  int InitialTurn = 1;
};

}  // namespace qelmara

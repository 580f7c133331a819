#pragma once

#include "core/random/rng_scope.h"

namespace qelmara {

// How gifted somebody is whom the player did not raise.
enum class TalentTier { Beginner = 0, Intermediate = 1, Advanced = 2 };

inline TalentTier RollTalentTier(RngScope& rng) {
  constexpr int kBeginnerBelow = 70;
  constexpr int kIntermediateBelow = 95;
  const int roll = rng.Range(0, 99);
  if (roll < kBeginnerBelow) return TalentTier::Beginner;
  return roll < kIntermediateBelow ? TalentTier::Intermediate : TalentTier::Advanced;
}

}  // namespace qelmara

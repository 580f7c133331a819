/*
 * Turns a tier and a sign into one fixed amount on one of three scales: influence, NPC clan values
 * or branch loyalty. The two public methods choose the scale, let Pick read the size and let
 * Signed put the minus in front. Medium with Decrease gives -15 on influence, -10 on an NPC clan
 * value and -20 on loyalty.
 */
#include "gameplay/events/nodes/game_event_modify_amount.h"

#include <cstdint>

#include "base/rounding.h"

namespace qelmara {
namespace {

int Pick(GameEventModifyAmountTier tier, int small, int medium, int large) {
  switch (tier) {
    case GameEventModifyAmountTier::Medium:
      return medium;
    case GameEventModifyAmountTier::Large:
      return large;
    default:
      return small;
  }
}

int Signed(int abs, GameEventModifyAmountSign sign) { return sign == GameEventModifyAmountSign::Decrease ? -abs : abs; }

}  // namespace

int GameEventModifyAmountTierExt::ToInfluenceAbs(GameEventModifyAmountTier tier) { return Pick(tier, 10, 15, 20); }

int GameEventModifyAmountTierExt::ToNpcFamilyStatAbs(GameEventModifyAmountTier tier) { return Pick(tier, 5, 10, 20); }

int GameEventModifyAmountTierExt::ToFamilyFactionLoyaltyAbs(GameEventModifyAmountTier tier) {
  return Pick(tier, 10, 20, 30);
}

int GameEventModifyAmountTierExt::ToSignedValue(GameEventModifyAmountTier tier, GameEventModifyAmountSign sign,
                                                bool isInfluence) {
  // The two scales differ for Small and Medium; Large is 20 on both.
  return Signed(isInfluence ? ToInfluenceAbs(tier) : ToNpcFamilyStatAbs(tier), sign);
}

int GameEventModifyAmountTierExt::ToSignedLoyaltyValue(GameEventModifyAmountTier tier, GameEventModifyAmountSign sign) {
  return Signed(ToFamilyFactionLoyaltyAbs(tier), sign);
}

}  // namespace qelmara

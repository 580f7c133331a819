#pragma once

namespace qelmara {

enum class GameEventModifyAmountTier { Small = 0, Medium = 1, Large = 2 };
enum class GameEventModifyAmountSign { Increase = 0, Decrease = 1 };

// The three amount scales of the tiered effects. A stored value outside the members reads as Small or Increase.
class GameEventModifyAmountTierExt {
 public:
  static int ToSignedValue(GameEventModifyAmountTier tier, GameEventModifyAmountSign sign, bool isInfluence);
  static int ToSignedLoyaltyValue(GameEventModifyAmountTier tier, GameEventModifyAmountSign sign);

 private:
  static int ToInfluenceAbs(GameEventModifyAmountTier tier);
  static int ToNpcFamilyStatAbs(GameEventModifyAmountTier tier);
  static int ToFamilyFactionLoyaltyAbs(GameEventModifyAmountTier tier);
};

}  // namespace qelmara

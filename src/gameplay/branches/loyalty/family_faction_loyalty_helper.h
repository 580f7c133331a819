#pragma once

#include <optional>
#include <string>

namespace qelmara {

class Family;
class FamilyFactionMemberSnapshot;

// One year's change of a branch's loyalty, with what it is made of.
struct FamilyFactionLoyaltyDelta {
  int FactionId = 0;
  int LoyaltyBefore = 0;
  int UpkeepLoyaltyDelta = 0;
  int AttitudeContrib = 0;
  int RawDelta = 0;
  float NegLoyaltyRate = 0;  // Scales losses only.
  int AppliedDelta = 0;
  int LoyaltyAfter = 0;
};

// The loyalty of every branch but the main house, which has none. No family means the player's.
class FamilyFactionLoyaltyHelper {
 public:
  static int GetLoyalty(int factionId, const Family* family = nullptr);
  // Both clamp, and are true even when the value stays as it was.
  static bool TrySetLoyalty(int factionId, int loyalty, Family* family = nullptr);
  static bool TryModifyLoyalty(int factionId, int delta, Family* family = nullptr);
  static FamilyFactionLoyaltyDelta PreviewAnnualDelta(int factionId, const Family* family = nullptr,
                                                      std::optional<float> knownNegLoyaltyRate = std::nullopt);
  // What next year's change is made of, in words: the upkeep, each key role who moves it and why, and the authority
  // that scales a loss.
  static std::string DescribeAnnualDelta(int factionId, const Family* family = nullptr);
  // The snapshot must have been made with authority. Nothing happens to a branch without living members.
  static std::optional<FamilyFactionLoyaltyDelta> TryApplyAnnualLoyalty(int factionId, Family& family,
                                                                        const FamilyFactionMemberSnapshot& snapshot);

 private:
  static int GetUpkeepLoyaltyDelta(int factionId, const Family* family = nullptr);
};

}  // namespace qelmara

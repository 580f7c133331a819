#pragma once

#include <optional>
#include <string>

namespace qelmara {

namespace cfg {
struct RefugeeHousehold;
}

class Family;

struct SettledHousehold {
  int memberCount = 0;
  std::string householdSurname;
};

// Takes refugee households into a clan during play.
class RefugeeRecruitHelper {
 public:
  // The household to offer; always the same one during the guide on hiring a steward.
  static const cfg::RefugeeHousehold* TryPickHousehold();

  // Into the player's clan, as a servant branch. A failure makes nobody.
  static std::optional<SettledHousehold> TrySettle(int householdId);
  // The side effects are the newcomers' gratitude and their chronicle line.
  static std::optional<SettledHousehold> TrySettle(Family* family, int householdId, bool applyRecruitSideEffects);
};

}  // namespace qelmara

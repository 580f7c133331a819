#pragma once

#include <string>
#include <vector>

#include "base/ids.h"

namespace qelmara {

namespace cfg {
struct FetchBride;
}

// One road event of the procession: its text with the guest named in it, and the options with their costs and
// effects. The popup has no way out but an option, so every event has one without a price.
class FetchBrideRoadEvent {
 public:
  static constexpr const char* BaseTextColor = "#6A4934";
  static constexpr const char* NpcNameColor = "#C9924E";
  static constexpr const char* NpcPlaceholder = "[NPC]";
  static constexpr const char* AbsentGuestName = "随行宾客";

  // "[NPC]" when the guest has left the world.
  static std::string ParticipantName(RoleId participantRoleId);
  static std::string StyleText(const std::string& text, const std::string& participantName);
  // The cost and effect lines of an option, in order; the influence is applied but not listed.
  static std::vector<std::string> BuildEffectLines(const cfg::FetchBride& option, const std::string& participantName);
  // Pays and applies the option, then tells the procession, after the result notice when there is one. False when
  // the price could not be paid: nothing is applied and the popup stays.
  static bool ChooseOption(const cfg::FetchBride& option, RoleId newPersonId1, RoleId newPersonId2,
                           RoleId participantRoleId);
};

}  // namespace qelmara

#pragma once

#include <optional>
#include <string>
#include "base/ids.h"

namespace qelmara {

class Family;
class RoleBasic;

// Merges one clan into another.
class FamilyAnnexationProtocol {
 public:
  // The counts are what the annexation brings, measured before it runs.
  struct Result {
    bool succeeded = false;
    std::string failTip;
    int MemberCount = 0;
    int LandCount = 0;
    int IndustryCount = 0;
  };

  static Result TryAnnex(FamilyId absorbedFamilyId, FamilyId receiverFamilyId, bool showMergeUi,
                         bool validateSchemeAcceptCond, std::optional<int> keepActiveSchemeId,
                         const RoleBasic* heirChildForUi);
  // Whether the player's clan may take up a scheme that ends in annexing the target, with the tip when not.
  static bool MeetAnnexAcceptCond(const Family* target, std::string& failTip);
};

}  // namespace qelmara

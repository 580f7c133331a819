#pragma once

#include <optional>
#include <string>
#include "base/ids.h"

namespace qelmara {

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
};

}  // namespace qelmara

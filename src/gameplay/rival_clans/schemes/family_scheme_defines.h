#pragma once

namespace qelmara {

// The fixed numbers of the family schemes.
struct FamilySchemeDefines {
  // The offer_expire_turn of an offer without end.
  static constexpr int OfferExpireInfinite = -1;
  // The scale of a chance scheme's AppearWeight.
  static constexpr int PermyriadMax = 10000;
  static constexpr int StepCompleteGraceDelta = 5;
  static constexpr int StepCompleteInfiltrationDelta = 5;
  static constexpr int SubmitItemCount = 1;
};

}  // namespace qelmara

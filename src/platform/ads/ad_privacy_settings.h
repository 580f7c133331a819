#pragma once

#include "core/preferences.h"

namespace qelmara {

// Whether the player allows personalised advertisements. It is kept for the device, outside the saves.
class AdPrivacySettings {
 public:
  static constexpr char PersonalizedAdsKey[] = "Ads.PersonalizedEnabled.v1";

  static bool PersonalizedAdsEnabled() { return Preferences::Instance().GetInt(PersonalizedAdsKey, 1) == 1; }
  static void SetPersonalizedAdsEnabled(bool enabled) { Preferences::Instance().SetInt(PersonalizedAdsKey, enabled); }
};

}  // namespace qelmara

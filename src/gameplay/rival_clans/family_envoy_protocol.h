#pragma once

namespace qelmara {

// The player's envoys at rival clans.
class FamilyEnvoyProtocol {
 public:
  static void ApplyAnnualTick();
};

}  // namespace qelmara

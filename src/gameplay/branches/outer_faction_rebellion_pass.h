#pragma once

#include <string>

namespace qelmara {

// Disloyal outer branches rise or secede.
class OuterFactionRebellionPass {
 public:
  static void Run();
  // Drives an outer branch out; it may rise. A refusal says why.
  static bool TryActivateRebellion(int factionId, std::string& failReason);
};

}  // namespace qelmara

#pragma once

namespace qelmara {

// Disloyal outer branches rise or secede.
class OuterFactionRebellionPass {
 public:
  static void Run();
};

}  // namespace qelmara

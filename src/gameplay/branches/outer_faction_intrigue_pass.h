#pragma once

namespace qelmara {

// The yearly intrigue of the outer branches.
class OuterFactionIntriguePass {
 public:
  static void Run();
};

}  // namespace qelmara

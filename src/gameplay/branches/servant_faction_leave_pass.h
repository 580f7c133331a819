#pragma once

namespace qelmara {

// Disloyal servant households leave.
class ServantFactionLeavePass {
 public:
  static void Run();
};

}  // namespace qelmara

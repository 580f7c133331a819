#pragma once

namespace qelmara {

// The command that hires servants for the player's estate.
class ServantProtocol {
 public:
  static bool EmployServant(int employCount);
};

}  // namespace qelmara

#pragma once

namespace qelmara {

// The command that hires servants for the player's estate.
class ServantProtocol {
 public:
  static constexpr char NoCopperTip[] = "铜币不足";
  static bool EmployServant(int employCount);
};

}  // namespace qelmara

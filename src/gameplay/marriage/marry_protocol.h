#pragma once

namespace qelmara {

// The player's marriage commands.
class MarryProtocol {
 public:
  static void ResetMatchmaking();
};

}  // namespace qelmara

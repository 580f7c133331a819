#pragma once

namespace qelmara {

// Marries those who were betrothed as children, once both are grown. A match between the player's family and
// another is put to the player as an event.
class ChildhoodBetrothalFulfillmentPass {
 public:
  static void Run();
};

}  // namespace qelmara

#pragma once

namespace qelmara {

// Marries those who were betrothed as children, once they are grown.
class ChildhoodBetrothalFulfillmentPass {
 public:
  static void Run();
};

}  // namespace qelmara

#pragma once

namespace qelmara {

// Renews the scheme offers each year.
class FamilySchemeAnnualRefreshPass {
 public:
  static void Run();
};

}  // namespace qelmara

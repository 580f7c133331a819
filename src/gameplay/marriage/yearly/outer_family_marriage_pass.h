#pragma once

namespace qelmara {

class RoleBasic;

// The outer branches marry by the butler's petition: last year's unanswered ones are carried out, and new ones made.
class OuterFamilyMarriagePass {
 public:
  static void Run();
  static bool IsEligibleOuterMatchRole(const RoleBasic* role);
};

}  // namespace qelmara

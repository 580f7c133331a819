#pragma once

#include <string>

#include "base/ids.h"
#include "core/refusal.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

class RoleBasic;

// Whether a member of the clan is the child of the father the genealogy names, and making a hidden descent public.
class BloodKinshipRules {
 public:
  static constexpr char NothingToRevealTip[] = "此人没有可以揭发的身世";

  static bool CanTest(const RoleBasic* actor, const RoleBasic* target);
  // Tested, with either result, or revealed.
  static bool HasResult(const RoleBasic* target);
  // "不详" for nobody; the dead are marked.
  static std::string DisplayName(const RoleBasic* role);

  // Why the member's descent cannot be revealed; when it can, gives the real father and the member's branch in its
  // book.
  static Refusal RevealRefusal(const RoleBasic* target, RoleBasic*& father, RoleList& branch);
  // Moves the member and its descendants in the same book under the real father's.
  static bool TryReveal(RoleBasic* target);

 private:
  // Breadth first, the root first, within the root's book.
  static RoleList CollectBranch(RoleBasic* root);
  static bool IsDescendantOrSelf(const RoleBasic* root, RoleId roleId);
};

}  // namespace qelmara

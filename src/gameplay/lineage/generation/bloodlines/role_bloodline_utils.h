#pragma once

#include <span>
#include <vector>

#include "gameplay/roles/role_types.h"
#include "messages/fwd.h"

namespace qelmara {

// How the blood of the mythical beasts is gained, passed on and shown.
class RoleBloodlineUtils {
 public:
  static msg::RoleBloodline& EnsureInitialized(msg::RoleInfo& role);
  static void InheritFromParents(msg::RoleInfo& child, const msg::RoleInfo& father, const msg::RoleInfo& mother,
                                 MarriageForm form);
  static void ApplyBloodline(msg::RoleInfo& role, int bloodlineId);

  static bool GrantRandomBlessBloodline(msg::RoleInfo& child);

  // What a child of the two would inherit.
  static std::vector<int> GetInheritableBloodlineIds(const RoleBasic* a, const RoleBasic* b, MarriageForm form);

 private:
  // 0 when there is none left to give.
  static int RollRandomBlessBloodlineId(std::span<const int> excludeIds = {});
};

}  // namespace qelmara

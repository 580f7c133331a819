#pragma once

#include <span>
#include <string>

#include "base/ids.h"

namespace qelmara {

// The count and the stages of the birth rite. Twins share each rite.
class BirthDaSanUtils {
 public:
  static int GetMaxCount();
  // The fewest rites that any of the babies has left; it may be negative.
  static int GetRemaining(std::span<const RoleId> babyRoleIds);
  // The title of the next rite; empty after the last.
  static std::string GetStageTitle(std::span<const RoleId> babyRoleIds);
};

}  // namespace qelmara

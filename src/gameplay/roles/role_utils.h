#pragma once

#include <span>
#include <string>

#include "base/ids.h"
#include "config/enums/gender_type.h"
#include "messages/fwd.h"

namespace qelmara {

namespace cfg {
struct Trait;
}

// Look-ups and short texts about one person. An unknown person gives null or the empty text.
class RoleUtils {
 public:
  static const cfg::Trait* GetRoleEducationTrait(RoleId id);
  static const cfg::Trait* GetRoleEducationTrait(std::span<const int> traitIdList);
  // The pre-school trait.
  static const cfg::Trait* GetRoleSchoolTraits(RoleId id);
  static const cfg::Trait* GetRoleSchoolTraits(std::span<const int> traitIdList);
  static int GetInheritTraitCount(const msg::RoleInfo& info);

  // The sex that a portrait set looks like.
  static cfg::GenderType GetSeemingGender(int avatarIndex);
};

}  // namespace qelmara

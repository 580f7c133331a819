#pragma once

#include "base/ids.h"
#include "config/enums/trait_type.h"

namespace qelmara {

// What a child gets for a ceremony that it missed: any first-level trait of the type. Nothing when there is none.
void GrantDefaultTrait(RoleId roleId, cfg::TraitType type);

}  // namespace qelmara

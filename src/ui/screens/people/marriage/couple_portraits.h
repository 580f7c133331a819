#pragma once

#include "base/ids.h"
#include "messages/role.h"
#include "ui/portrait/avatar_graphic.h"

namespace qelmara {

// The groom on the left and the bride on the right, whichever of them is the player's member.
void FillCouple(AvatarGraphic& male, AvatarGraphic& female, RoleId memberId, const msg::RoleInfo* partner);

}  // namespace qelmara

#pragma once

#include "base/cell.h"
#include "base/ids.h"

namespace qelmara {

class AvatarGraphic;
class RoleBasic;

// What the clan-end announcements share.
namespace clan_end {

// A clan without a seat has none to show.
void OnLocateClick(Cell cell);
void OpenLeaderSheet(RoleId leaderId);
// Shows the portrait of a leader still in the registry, and hides it otherwise.
const RoleBasic* ShowLeader(AvatarGraphic& portrait, RoleId leaderId, bool gray);

}  // namespace clan_end
}  // namespace qelmara

#pragma once

#include "base/cell.h"
#include "base/ids.h"

namespace qelmara {

class AvatarGraphic;
class RoleBasic;

namespace engine {
class Node;
}

// What the clan-end announcements share.
namespace clan_end {

// Brings the map's camera to the cell, clear of the announcement's panel, which steps up where it would cover the
// seat; a clan without a seat has none to show, and false is returned.
bool OnLocateClick(Cell cell, engine::Node& panel);
// Once the announcement is acknowledged, a seat it located moves from the strip under its panel to the map's middle.
void CentreLocatedSeat(Cell cell, bool located);
void OpenLeaderSheet(RoleId leaderId);
// Shows the portrait of a leader still in the registry, and hides it otherwise.
const RoleBasic* ShowLeader(AvatarGraphic& portrait, RoleId leaderId, bool gray);
// The last leader of a line that has ended, greyed in a grey frame.
const RoleBasic* ShowLastLeader(AvatarGraphic& portrait, engine::Node& frame, RoleId leaderId);

}  // namespace clan_end
}  // namespace qelmara

/*
 * Going back to the normal state only calls Unbuilt here.
 */
#include "gameplay/map/map_state_controller.h"

#include "base/unbuilt.h"

namespace qelmara {

void MapStateController::ChangeState2Normal() { Unbuilt("map states"); }

}  // namespace qelmara

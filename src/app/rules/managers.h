#pragma once

namespace qelmara {

// Hands the managers to the turn loop, the new-game steps and the save engine, each in its fixed order.
void RegisterManagers();

}  // namespace qelmara

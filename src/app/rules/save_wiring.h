#pragma once

namespace qelmara {

// Plugs the game's rules into the save engine, and the yearly save into the turn loop. Comes before
// SaveManager::GlobalLoad.
void WireSaves();

}  // namespace qelmara

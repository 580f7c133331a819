#pragma once

namespace qelmara {

// Plugs the local platform stand-ins into the game's services, and gives them the screens they show.
void WirePlatform();

}  // namespace qelmara

/*
 * Load leaves the module untouched and only calls Unbuilt.
 */
#include "gameplay/portraits/avatar_create_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

void AvatarCreateManager::Load(msg::AvatarCreateModule&) { Unbuilt("colour presets"); }

}  // namespace qelmara

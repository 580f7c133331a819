#pragma once

#include <functional>

#include "support/ui/tap_driver.h"

namespace qelmara {

// Plays out what opens on the main screen after a year's clouds, as a player who only wants to go on: each sudden
// event, from the top of the list when several wait, takes its first option and the first throw, a festival's
// demand is acknowledged, and the year's news is closed unread.
void PlayOutAfterClouds(TapDriver& ui);
// The same, until done() holds; what is on screen then is left open.
void PlayOutAfterCloudsUntil(TapDriver& ui, const std::function<bool()>& done);

}  // namespace qelmara

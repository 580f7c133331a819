#pragma once

#include "gameplay/events/game_event_manager.h"

namespace qelmara {

// Lets a test play one event over and over within a year.
inline void ForgetEventRests() { GameEventManager::Instance().ForgetRests(); }

}  // namespace qelmara

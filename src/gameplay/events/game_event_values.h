#pragma once

#include <string>

#include "base/ordered.h"
#include "messages/game_event.h"

namespace qelmara {

// The named values of a narrative event: who and what its texts speak of.
using GameEventValues = OrderedMap<std::string, msg::GameEventValue>;

}  // namespace qelmara

#pragma once

#include <string>
#include <string_view>

#include "gameplay/events/game_event_values.h"

namespace qelmara {

// Fills the placeholders of an event's texts.
class GameEventTextResolver {
 public:
  // People become links.
  static std::string GetContextLink(const GameEventValues& values, std::string_view text);
};

}  // namespace qelmara

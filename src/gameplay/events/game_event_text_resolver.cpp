#include "gameplay/events/game_event_text_resolver.h"

#include "base/unbuilt.h"

namespace qelmara {

std::string GameEventTextResolver::GetContextLink(const GameEventValues&, std::string_view text) {
  Unbuilt("event texts");
  return std::string(text);
}

}  // namespace qelmara

/*
 * Turns a graph's trigger setting into a number of ten-thousandths and rolls against it. The
 * number serves both as a chance when a graph is rolled alone and as a weight, so both uses read
 * the same two fields of the graph. Themes are compared here by name.
 */
#include "gameplay/events/graph/game_event_graph.h"

#include <algorithm>

#include "core/random/game_rng.h"

namespace qelmara {

// The custom number is returned as written, without limits; Roll applies its own bounds to it.
int GameEventTriggerProbabilityExt::ToPermyriad(GameEventTriggerProbability probability, int customPermyriad) {
  using P = GameEventTriggerProbability;
  switch (probability) {
    case P::Never:
      return 0;
    case P::One:
      return 1;
    case P::Ten:
      return 10;
    case P::Hundred:
      return 100;
    case P::FiveHundred:
      return 500;
    case P::Thousand:
      return 1000;
    case P::FiveThousand:
      return 5000;
    case P::Custom:
      return customPermyriad;
    case P::Always:
      break;
  }
  return 10000;
}

bool GameEventTriggerProbabilityExt::Roll(GameEventTriggerProbability probability, int customPermyriad) {
  using P = GameEventTriggerProbability;
  switch (probability) {
    case P::Never:
      return false;
    case P::One:
    case P::Ten:
    case P::Hundred:
    case P::FiveHundred:
    case P::Thousand:
    case P::FiveThousand:
      // The draw runs from 0 to 9999, so Hundred succeeds on 0 to 99, which is 100 cases in 10000
      // or one percent.
      return GameRng::RangeExclusive(0, 10000) < ToPermyriad(probability, customPermyriad);
    case P::Custom:
      // Both bounds are settled before the draw, because a draw would move the stream on for later
      // rolls.
      if (customPermyriad <= 0) return false;
      if (customPermyriad >= 10000) return true;
      return GameRng::RangeExclusive(0, 10000) < customPermyriad;
    case P::Always:
      break;
  }
  return true;
}

bool GameEventGraph::CheckTriggerProbability() const {
  return GameEventTriggerProbabilityExt::Roll(triggerProbability, customProbabilityPermyriad);
}

int GameEventGraph::GetTriggerWeightPermyriad() const {
  return GameEventTriggerProbabilityExt::ToPermyriad(triggerProbability, customProbabilityPermyriad);
}

bool GameEventGraph::IsSuddenAutoPoll() const {
  return lifecycle == msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN && triggerMode == GameEventTriggerMode::AutoPoll;
}

// One common name is enough, and a graph without themes shares with none.
bool GameEventGraph::SharesThemeWith(const GameEventGraph& other) const {
  return std::ranges::any_of(themes, [&other](const std::string& theme) {
    return std::ranges::find(other.themes, theme) != other.themes.end();
  });
}

}  // namespace qelmara

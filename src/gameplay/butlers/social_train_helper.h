#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/butler_request_type.h"
#include "core/random/game_rng.h"
#include "messages/fwd.h"

namespace qelmara {

namespace cfg {
struct SocialTrainEvent;
}
class RoleBasic;

// What a year in the world brings a member in social training: a kind of outcome, then one outcome of that kind.
class SocialTrainHelper {
 public:
  // Outcomes whose petition asks for the head's word are not drawn when their ids are in `asked`, their story or its
  // theme still rests, or an outcome in `asked` is of their story's theme, nor at all without `mattersAllowed`; nor is
  // one whose `MaxAge` the member of `age` years is past, nor one whose `NeedArt` the `member` has less of than its
  // `NeedValue`. A kind left without one brings nothing.
  static const cfg::SocialTrainEvent* TryRollEvent(const std::vector<int>& asked = {}, bool mattersAllowed = true,
                                                   std::optional<int> age = std::nullopt,
                                                   const RoleBasic* member = nullptr);
  // Whether the outcome's petition asks the head to approve it.
  static bool AsksForTheHeadsWord(const cfg::SocialTrainEvent& row);
  // The outcomes of the matters for the head's word among the petitions.
  static std::vector<int> MattersAsked(const std::vector<msg::ButlerRequest>& requests);
  // Starts the rest of each matter's story, answered or not: a letter left unanswered came back two years on.
  static void RestMatters(const std::vector<int>& matters);

 private:
  // One draw from the world stream; a negative weight counts as 0.
  template <typename T, typename Weight>
  static std::optional<T> PickWeighted(const std::vector<T>& items, Weight weight) {
    long long total = 0;
    for (const T& item : items) total += std::max(0, weight(item));
    if (total < 1) return std::nullopt;
    const int r = GameRng::Range(1, static_cast<int>(std::min<long long>(total, 0x7fffffff)));
    long long sum = 0;
    for (const T& item : items) {
      const int w = weight(item);
      if (w < 1) continue;
      sum += w;
      if (sum >= r) return item;
    }
    return std::nullopt;
  }
  // A matter whose story would refuse to start, having been told too lately, is not written home about.
  static bool IsMatterResting(const cfg::SocialTrainEvent& row);
  // Whether the matter's story would start for the member now, by its own check and rests; a matter of no story has
  // nothing to weigh.
  static bool StoryTakes(const cfg::SocialTrainEvent& row, const RoleBasic& member);
  // The themes of the matter's story; empty for none.
  static std::vector<std::string> MatterThemes(const cfg::SocialTrainEvent& row);
  static const cfg::SocialTrainEvent* TryRollEventOfType(cfg::ButlerRequestType type, const std::vector<int>& asked,
                                                         bool mattersAllowed, std::optional<int> age,
                                                         const RoleBasic* member);
};

}  // namespace qelmara

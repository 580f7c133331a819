#pragma once

#include <optional>
#include "base/ids.h"
#include "core/singleton.h"

namespace qelmara {

class GameEventInstance;

// What the caller tells an event that it starts.
struct GameEventActivationContext {
  std::optional<FamilyId> FamilyId1;
  std::optional<RoleId> OptionParticipant1;
};

// Runs the narrative events.
class GameEventManager : public Singleton<GameEventManager> {
 public:
  GameEventInstance* TryActivateAndShowUI(int graphId,
                                          const std::optional<GameEventActivationContext>& context = std::nullopt);
};

}  // namespace qelmara

#pragma once

#include <optional>
#include <vector>
#include "base/ids.h"
#include "core/singleton.h"
#include "messages/game_event.h"

namespace qelmara {

class GameEventInstance;

// What the caller tells an event that it starts.
struct GameEventActivationContext {
  std::optional<RoleId> RoleId1;
  std::optional<RoleId> RoleId2;
  std::optional<RoleId> RoleId3;
  std::optional<FamilyId> FamilyId1;
  std::optional<RoleId> OptionParticipant1;
};

// Runs the narrative events.
class GameEventManager : public Singleton<GameEventManager> {
 public:
  // Starts reading the event graphs; IsGraphsLoaded tells when they are there.
  void LoadGraphsAsync();
  bool IsGraphsLoaded() const;
  GameEventInstance* TryActivateAndShowUI(int graphId,
                                          const std::optional<GameEventActivationContext>& context = std::nullopt);
  GameEventInstance* TryActivate(int graphId, const std::optional<GameEventActivationContext>& context = std::nullopt);
  // The instances that are still open.
  std::vector<GameEventInstance*> GetActive(msg::GameEventLifecycle lifecycle) const;
};

}  // namespace qelmara

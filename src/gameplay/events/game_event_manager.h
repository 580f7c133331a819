#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "base/ids.h"
#include "config/records/item_price.h"
#include "core/singleton.h"
#include "gameplay/events/game_event_repository.h"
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
  std::optional<BuildUnitId> BuildUnitId1;
  std::optional<cfg::ItemPrice> Item1;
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
  GameEventInstance* GetInstance(std::int32_t instanceId) const;
  GameEventInstance* GetActiveByGraphId(int graphId) const;
  int GetOpeningGuideGraphId() const;
  bool IsGraphFinished(int graphId) const;
  // False only for a commission that is not accepted yet.
  bool IsAffairMapUnlocked(const GameEventInstance& instance) const;
  // Opens the preparation of a task or the screen of a sudden event.
  void ShowEventUI(const GameEventInstance& instance);
  // The sudden events that are active and not resolved.
  int CountUnresolvedSudden() const;
  bool HasUnresolvedSudden() const { return CountUnresolvedSudden() > 0; }
  GameEventInstance* GetFirstUnresolvedSudden() const;
  const GameEventRepository& repository() const { return repository_; }

 private:
  GameEventRepository repository_;
};

}  // namespace qelmara

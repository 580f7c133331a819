#pragma once

#include <span>
#include "base/ids.h"
#include "core/refusal.h"

namespace qelmara {

class GameEventInstance;
class GameEventOptionNode;
struct RoleListQueryParam;

// Sending clan members on a task event: who may go, and the dispatch itself.
class GameTaskProtocol {
 public:
  // The clan's adults who have not yet taken part in an event this year, leaving out those already sent, best at the
  // option's first dice check first.
  static RoleListQueryParam ParticipantQuery(const GameEventOptionNode* option, std::span<const RoleId> assigned);
  static Refusal PickParticipantRefusal(const GameEventOptionNode* option, std::span<const RoleId> assigned);
  // Spends the entry's action points and commits the option with the people sent. False when refused, or silently
  // when the option's condition does not hold for them.
  static bool TryDispatch(GameEventInstance* instance, const GameEventOptionNode* option,
                          std::span<const RoleId> roleIds);

 private:
  static Refusal DispatchRefusal(std::span<const RoleId> roleIds);
};

}  // namespace qelmara

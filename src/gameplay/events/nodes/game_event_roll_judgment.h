#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gameplay/events/game_event_port_values.h"
#include "messages/game_event.h"

namespace qelmara {

class GameEventInstance;

// The rules of the dice checks.
class GameEventRollJudgment {
 public:
  static constexpr int MaxParticipants = 4;

  // The non-zero ids of the four participant slots, in slot order.
  static std::vector<std::int64_t> ReadParticipantIds(const GameEventInstance* instance);
  // Writes all four slots, 0 for an empty one; ids past the fourth are dropped.
  static void WriteParticipants(GameEventInstance* instance, std::span<const std::int64_t> roleIds);

  // A requirement list as saved, in the same order; never none.
  static msg::SixArtsReqList ToProto(const std::vector<GameEventSixArtsReq>& reqs);
  // A saved requirement list as it travels along a port; items absent for none or an empty list.
  static GameEventSixArtsReqList ToGraphValue(const msg::SixArtsReqList* reqs);
};

}  // namespace qelmara

#include "gameplay/events/nodes/game_event_roll_judgment.h"

#include "base/unbuilt.h"

namespace qelmara {

std::vector<std::int64_t> GameEventRollJudgment::ReadParticipantIds(const GameEventInstance*) {
  Unbuilt("dice check participants");
  return {};
}

void GameEventRollJudgment::WriteParticipants(GameEventInstance*, std::span<const std::int64_t>) {
  Unbuilt("dice check participants");
}

msg::SixArtsReqList GameEventRollJudgment::ToProto(const std::vector<GameEventSixArtsReq>&) {
  Unbuilt("dice check requirements");
  return {};
}

GameEventSixArtsReqList GameEventRollJudgment::ToGraphValue(const msg::SixArtsReqList*) {
  Unbuilt("dice check requirements");
  return {};
}

}  // namespace qelmara

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ids.h"
#include "gameplay/events/game_event_port_values.h"
#include "gameplay/events/nodes/game_event_roll_state.h"
#include "messages/events/game_event.h"

namespace qelmara {

class GameEventInstance;
class GameEventRollNode;

// The dice check: the participants' arts plus one face against a difficulty set by the arts asked and the clan.
class GameEventRollJudgment {
 public:
  static constexpr int MaxParticipants = 4;
  static constexpr int BaseRollMax = 10;
  static constexpr std::array<int, 3> NegativeRollValues = {-1, -3, -10};
  static constexpr std::array<std::string_view, MaxParticipants> ParticipantKeys = {
      "optionParticipant1", "optionParticipant2", "optionParticipant3", "optionParticipant4"};

  // One face from the world stream, every entry of the table equally likely.
  static int DrawRollBonus();
  // ---- Faces: 1 to the highest, then the faces below zero.
  static int GetRollMax();
  static int GetRollValueCount();
  // 0 outside the table.
  static int GetRollValueAt(int index);

  // ---- Participants
  static std::vector<RoleId> ReadParticipantIds(const GameEventInstance* instance);
  // Writes all four slots; ids beyond the fourth are dropped.
  static void WriteParticipants(GameEventInstance* instance, std::span<const std::int64_t> roleIds);
  static void RemoveParticipants(GameEventInstance* instance);

  // ---- Preview, judgement and commit
  static RollPreview PreparePreview(const GameEventInstance* instance,
                                    const std::vector<GameEventSixArtsReq>& requirements);
  static int EstimateSuccessRatePercent(const GameEventInstance* instance,
                                        const std::vector<GameEventSixArtsReq>& requirements);
  static int EstimateSuccessRatePercent(int participantBase, int difficulty);
  static RollResult Commit(GameEventInstance* instance, int rollBonus, const RollPreview& preview);

  // ---- Texts
  static std::string FormatAttrEmojis(const std::vector<GameEventSixArtsReq>& requirements);
  static std::string FormatChoiceSuccessRateText(const GameEventInstance* instance, const GameEventRollNode* node);

  // ---- The three forms of a requirement list
  static msg::SixArtsReqList ToProto(const std::vector<GameEventSixArtsReq>& requirements);
  static GameEventSixArtsReqList ToGraphValue(const msg::SixArtsReqList* list);
  static GameEventSixArtsReqList ToGraphValue(const std::vector<GameEventSixArtsReq>& requirements);

 private:
  static std::vector<GameEventSixArtsReq> FromProto(const msg::SixArtsReqList* list);
  static bool Evaluate(int participantBase, int rollBonus, int difficulty);

  static int GetRollMaxBuff();
  static float GetRollDifficultyFactor(const GameEventInstance* instance);
  static int ComputeDifficulty(const msg::SixArtsReqList* requirements, float factor);
  static int ComputeParticipantBase(const GameEventInstance* instance, const msg::SixArtsReqList* requirements);
};

}  // namespace qelmara

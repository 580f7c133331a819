#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gameplay/events/game_event_port_values.h"

namespace qelmara {

// Every well-known key of the instance values, and the keys that graphs may bind.
class GameEventKeys {
 public:
  static constexpr char RoleId1[] = "RoleId1";
  static constexpr char RoleId2[] = "RoleId2";
  static constexpr char RoleId3[] = "RoleId3";
  static constexpr char RoleId4[] = "RoleId4";
  static constexpr char FamilyId1[] = "FamilyId1";
  static constexpr char FamilyId2[] = "FamilyId2";
  static constexpr char FactionId1[] = "FactionId1";
  static constexpr char BuildUnitId1[] = "BuildUnitId1";
  static constexpr char Item1[] = "Item1";
  static constexpr char Location1[] = "Location1";
  static constexpr char SixArtsReqs1[] = "sixArtsReqs1";
  static constexpr char OptionId[] = "optionId";
  static constexpr char NeededSixArts[] = "neededSixArts";
  static constexpr char OptionParticipant1[] = "optionParticipant1";
  static constexpr char OptionParticipant2[] = "optionParticipant2";
  static constexpr char OptionParticipant3[] = "optionParticipant3";
  static constexpr char OptionParticipant4[] = "optionParticipant4";
  static constexpr char ChoiceSelectedPrefix[] = "choiceSelected_";
  static constexpr char RollBonus[] = "rollBonus";
  static constexpr char RollSuccess[] = "rollSuccess";
  static constexpr char Countdown[] = "countdown";
  static constexpr char TriggerTurn[] = "triggerTurn";
  static constexpr char Resolved[] = "resolved";
  // A module variable, not an instance value.
  static constexpr char LastTriggerTurn[] = "lastTriggerTurn";
  // Module variable: followed by a graph name, the trigger turn of the latest start of a graph of that name that rests.
  static constexpr char LastTriggerTurnOfNamePrefix[] = "lastTriggerTurn_";
  // Which of its graph's tellings an instance reads: 0 for the texts as written, n for the n-th of each telling list.
  static constexpr char Telling[] = "telling";
  // Module variable: followed by a graph id, the telling its latest instance read.
  static constexpr char LastTellingOfGraphPrefix[] = "lastTelling_";
  // Module variables: the turn of the latest sudden event's start, and how many sudden events started in it.
  static constexpr char SuddenStartTurn[] = "suddenStartTurn";
  static constexpr char SuddenStartsInTurn[] = "suddenStartsInTurn";

  struct DataKey {
    std::string_view key;
    GameEventValueType type;
  };

  static std::string ChoiceSelectedKey(std::string_view narrativeNodeId);
  // Int for an empty key and for one that graphs may not bind.
  static GameEventValueType GetValueType(std::string_view key);

 private:
  // The keys that graph data may bind, in their fixed order.
  static const std::vector<DataKey>& DataKeys();
  // The same, by key.
  static const std::unordered_map<std::string_view, GameEventValueType>& DataKeyTypes();
};

}  // namespace qelmara

/*
 * Lists the keys that graph data may bind with their value types, and answers type lookups from a
 * map made out of that list. Both are function-local statics, built once on first use.
 */
#include "gameplay/events/game_event_keys.h"

namespace qelmara {

const std::vector<GameEventKeys::DataKey>& GameEventKeys::DataKeys() {
  using T = GameEventValueType;
  static const std::vector<DataKey> keys{
      {RoleId1, T::Long},
      {RoleId2, T::Long},
      {RoleId3, T::Long},
      {RoleId4, T::Long},
      {FamilyId1, T::Int},
      {FamilyId2, T::Int},
      {FactionId1, T::Int},
      {BuildUnitId1, T::Long},
      {Item1, T::Item},
      {Location1, T::Vec2},
      {SixArtsReqs1, T::SixArtsReqs},
      {OptionParticipant1, T::Long},
      {OptionParticipant2, T::Long},
      {OptionParticipant3, T::Long},
      {OptionParticipant4, T::Long},
  };
  return keys;
}

std::string GameEventKeys::ChoiceSelectedKey(std::string_view narrativeNodeId) {
  // Node id "n1" gives "choiceSelected_n1", so the picks of different pages do not overwrite one
  // another.
  return std::string(ChoiceSelectedPrefix) + std::string(narrativeNodeId);
}

const std::unordered_map<std::string_view, GameEventValueType>& GameEventKeys::DataKeyTypes() {
  static const auto types = [] {
    std::unordered_map<std::string_view, GameEventValueType> byKey;
    for (const DataKey& entry : DataKeys()) byKey.emplace(entry.key, entry.type);
    // The views used as map keys point at the static key constants, so they stay valid after the
    // loop.
    return byKey;
  }();
  return types;
}

GameEventValueType GameEventKeys::GetValueType(std::string_view key) {
  const auto& types = DataKeyTypes();
  const auto it = types.find(key);
  return it != types.end() ? it->second : GameEventValueType::Int;
}

}  // namespace qelmara

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/cell.h"
#include "gameplay/events/game_event_port_values.h"
#include "gameplay/events/graph/game_event_node_base.h"

namespace qelmara {

enum class GameEventValueSource { Static = 0, Input = 1 };
enum class GameEventGetDataMode { Static = 0, ReadKey = 1 };

// The key and the fixed values that both data nodes are set with.
struct GameEventDataSettings {
  std::string key = "RoleId1";
  std::int32_t staticInt = 0;
  std::int64_t staticLong = 0;
  bool staticBool = false;
  std::string staticString;
  int staticItemTemplateId = 0;
  int staticItemCount = 1;
  Cell staticVec2;
  std::vector<GameEventSixArtsReq> staticSixArtsReqs;

  void ReadSettings(GameEventNodeFields& fields);
};

// Writes one instance value, from a setting or from an input port.
class GameEventSetDataNode : public GameEventNodeBase, public GameEventDataSettings {
 public:
  GameEventSetDataNode();

  // Whether a value was written; a failed write leaves the key absent.
  bool WriteTo(GameEventInstance* instance) const;
  void ReadFields(GameEventNodeFields& fields) override;

  GameEventValueSource source = GameEventValueSource::Static;

 private:
  GameEventValueType ResolvedType() const;

  std::int32_t ReadInputInt() const;
  std::int64_t ReadInputLong() const;
  bool ReadInputBool() const;
  std::optional<std::string> ReadInputString() const;
  bool TryReadInputVec2(Cell& cell) const;
  std::optional<std::vector<GameEventSixArtsReq>> ReadInputSixArtsReqs() const;
};

// Gives one value to other nodes: an instance value, or a setting.
class GameEventGetDataNode : public GameEventNodeBase, public GameEventDataSettings {
 public:
  GameEventGetDataNode();

  // The same value, whichever output is asked.
  std::any GetValue(const NodePort& port) const override;
  void ReadFields(GameEventNodeFields& fields) override;

  GameEventGetDataMode mode = GameEventGetDataMode::ReadKey;
  GameEventValueType staticType = GameEventValueType::Int;

 private:
  GameEventValueType ResolvedType() const;
};

// How graph files name the kinds of values.
void ReadValueType(GameEventNodeFields& fields, std::string_view name, GameEventValueType& field);

}  // namespace qelmara

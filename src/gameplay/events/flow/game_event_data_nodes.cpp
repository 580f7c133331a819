/*
 * Moves single values between an event instance and the graph. The set node clears its key, then
 * stores a value from a setting or an input port in the type GameEventKeys gives for that key. The
 * get node finds the type the same way when it reads by key, so the writer and the reader of one
 * key agree. In static mode the get node goes by its own staticType and leaves the instance alone.
 */
#include "gameplay/events/flow/game_event_data_nodes.h"

#include "gameplay/events/game_event_keys.h"
#include "gameplay/events/graph/game_event_node_fields.h"
#include "gameplay/events/graph/game_event_node_registry.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "gameplay/map/location_list_query.h"

namespace qelmara {
namespace {

void ReadSource(GameEventNodeFields& fields, GameEventValueSource& source) {
  fields.ReadEnum("source", source, {{"Static", GameEventValueSource::Static}, {"Input", GameEventValueSource::Input}});
}

// Wraps the requirements in the type that the graph's ports carry; an empty vector leaves the list
// as constructed.
GameEventSixArtsReqList ListOf(const std::vector<GameEventSixArtsReq>& reqs) {
  GameEventSixArtsReqList list;
  if (!reqs.empty()) list.items = reqs;
  return list;
}

}  // namespace

// Reads the static fields of every kind, because the kind in use is settled only later, when a
// node resolves its type.
void GameEventDataSettings::ReadSettings(GameEventNodeFields& fields) {
  fields.Read("key", key);
  fields.Read("staticInt", staticInt);
  fields.Read("staticLong", staticLong);
  fields.Read("staticBool", staticBool);
  fields.Read("staticString", staticString);
  fields.Read("staticItemTemplateId", staticItemTemplateId);
  fields.Read("staticItemCount", staticItemCount);
  fields.Read("staticVec2", staticVec2);
  fields.Read("staticSixArtsReqs", staticSixArtsReqs);
}

void ReadValueType(GameEventNodeFields& fields, std::string_view name, GameEventValueType& field) {
  using T = GameEventValueType;
  // These names are matched against the graph files, so renaming one cuts off the graphs that use
  // it.
  fields.ReadEnum(name, field,
                  {{"Int", T::Int},
                   {"Long", T::Long},
                   {"Bool", T::Bool},
                   {"String", T::String},
                   {"Item", T::Item},
                   {"Vec2", T::Vec2},
                   {"SixArtsReqs", T::SixArtsReqs}});
}

GameEventSetDataNode::GameEventSetDataNode() {
  AddInput<GameEventEmpty>("input");
  // There is one port per kind of value, except that an item has none of its own: its template id
  // comes in through "inputInt".
  AddInput<std::int32_t>("inputInt");
  AddInput<std::int64_t>("inputLong");
  AddInput<bool>("inputBool");
  AddInput<std::string>("inputString");
  AddInput<Cell>("inputVec2");
  AddInput<GameEventSixArtsReqList>("inputSixArtsReqs");
}

// The key alone decides the type. For a key of type Int, only staticInt or "inputInt" is looked
// at, whatever else is set or connected.
GameEventValueType GameEventSetDataNode::ResolvedType() const { return GameEventKeys::GetValueType(key); }

std::int32_t GameEventSetDataNode::ReadInputInt() const { return GetInputValue<std::int32_t>("inputInt"); }

std::int64_t GameEventSetDataNode::ReadInputLong() const { return GetInputValue<std::int64_t>("inputLong"); }

bool GameEventSetDataNode::ReadInputBool() const { return GetInputValue<bool>("inputBool"); }

std::optional<std::string> GameEventSetDataNode::ReadInputString() const {
  const std::any value = GetInputAny("inputString");
  // The pointer form of any_cast gives null for an empty any or another type, where the value form
  // would throw.
  const std::string* text = std::any_cast<std::string>(&value);
  if (text == nullptr) return std::nullopt;
  return *text;
}

// The return value tells an unconnected port from a connected one that gives cell (0, 0).
bool GameEventSetDataNode::TryReadInputVec2(Cell& cell) const {
  cell = {};
  if (!IsPortConnected("inputVec2")) return false;
  cell = GetInputValue<Cell>("inputVec2");
  return true;
}

std::optional<std::vector<GameEventSixArtsReq>> GameEventSetDataNode::ReadInputSixArtsReqs() const {
  if (!IsPortConnected("inputSixArtsReqs")) return std::nullopt;
  return GetInputValue<GameEventSixArtsReqList>("inputSixArtsReqs").items;
}

bool GameEventSetDataNode::WriteTo(GameEventInstance* instance) const {
  if (instance == nullptr || key.empty()) return false;
  // The old value goes first, so that each failure below leaves the key absent rather than holding
  // what an earlier write put there. A null instance or an empty key returns before this and
  // removes nothing.
  instance->RemoveVar(key);
  const bool isStatic = source == GameEventValueSource::Static;
  switch (ResolvedType()) {
    case GameEventValueType::Int: {
      const std::int32_t value = isStatic ? staticInt : ReadInputInt();
      // From an input, 0 counts as no value, but a static 0 is meant as written. A staticInt of 0
      // is stored and returns true; an input of 0 returns false. Long follows the same rule.
      if (!isStatic && value == 0) return false;
      instance->SetVar(key, value);
      return true;
    }
    case GameEventValueType::Long: {
      const std::int64_t value = isStatic ? staticLong : ReadInputLong();
      if (!isStatic && value == 0) return false;
      instance->SetVar(key, value);
      return true;
    }
    case GameEventValueType::Bool:
      // A bool has no value that means none, so false from an input is stored too and counts as a
      // successful write.
      instance->SetVar(key, isStatic ? staticBool : ReadInputBool());
      return true;
    case GameEventValueType::String: {
      if (isStatic) {
        instance->SetVar(key, std::string_view(staticString));
        return true;
      }
      const std::optional<std::string> text = ReadInputString();
      // Missing and empty input text both fail, while an empty static string is stored above.
      if (!text || text->empty()) return false;
      instance->SetVar(key, std::string_view(*text));
      return true;
    }
    case GameEventValueType::Item: {
      // Only the template id can come from the input; the count is staticItemCount for both
      // sources. An id of 0 fails for both as well.
      const int templateId = isStatic ? staticItemTemplateId : ReadInputInt();
      if (templateId == 0) return false;
      const std::optional<msg::ItemSimpleInfo> item = GameEventItemValue{templateId, staticItemCount}.ToSimpleInfo();
      instance->SetVar(key, &*item);
      return true;
    }
    case GameEventValueType::Vec2: {
      Cell cell = staticVec2;
      // The cell starts as the static one, and an input replaces it whole.
      if (!isStatic && !TryReadInputVec2(cell)) return false;
      // Only x and y are compared, so the invalid location is refused whatever the third number
      // is.
      if (cell.x == LocationListQuery::InvalidLocation.x && cell.y == LocationListQuery::InvalidLocation.y) {
        return false;
      }
      // The third number is dropped: a static cell of 3, 5, 2 is stored as 3, 5, 0.
      instance->SetVar(key, Cell{cell.x, cell.y, 0});
      return true;
    }
    case GameEventValueType::SixArtsReqs: {
      const std::optional<std::vector<GameEventSixArtsReq>> reqs =
          isStatic ? std::optional<std::vector<GameEventSixArtsReq>>(staticSixArtsReqs) : ReadInputSixArtsReqs();
      // An unconnected port gives nullopt and a connected one may give an empty list; neither is
      // worth a key.
      if (!reqs || reqs->empty()) return false;
      const msg::SixArtsReqList saved = GameEventRollJudgment::ToProto(*reqs);
      instance->SetVar(key, &saved);
      return true;
    }
  }
  return false;
}

void GameEventSetDataNode::ReadFields(GameEventNodeFields& fields) {
  ReadSource(fields, source);
  ReadSettings(fields);
}

GameEventGetDataNode::GameEventGetDataNode() {
  AddOutput<std::int32_t>("outputInt");
  AddOutput<std::int64_t>("outputLong");
  AddOutput<bool>("outputBool");
  AddOutput<std::string>("outputString");
  AddOutput<GameEventItemValue>("outputItem");
  AddOutput<Cell>("outputVec2");
  AddOutput<GameEventSixArtsReqList>("outputSixArtsReqs");
}

// In ReadKey mode staticType is ignored, even if the graph sets it.
GameEventValueType GameEventGetDataNode::ResolvedType() const {
  return mode == GameEventGetDataMode::Static ? staticType : GameEventKeys::GetValueType(key);
}

std::any GameEventGetDataNode::GetValue(const NodePort&) const {
  const GameEventValueType type = ResolvedType();
  if (mode == GameEventGetDataMode::Static) {
    switch (type) {
      case GameEventValueType::Int:
        return staticInt;
      case GameEventValueType::Long:
        return staticLong;
      case GameEventValueType::Bool:
        return staticBool;
      case GameEventValueType::String:
        return staticString;
      case GameEventValueType::Item:
        return GameEventItemValue{staticItemTemplateId, staticItemCount};
      case GameEventValueType::Vec2:
        return staticVec2;
      case GameEventValueType::SixArtsReqs:
        // The any must hold the port's list type, since a bare vector would be a different type to
        // whoever casts it.
        return ListOf(staticSixArtsReqs);
    }
    return std::int32_t{0};
  }
  const GameEventInstance* instance = Instance();
  // Without an instance or a key, most kinds fall back to a default of their own type, such as 0,
  // false or an empty list. A string gives an empty any instead.
  const bool canRead = instance != nullptr && !key.empty();
  switch (type) {
    case GameEventValueType::Int:
      // The fallback spells out its width because any_cast needs the exact type: an int64 reader
      // would not accept an int32 zero.
      return canRead ? instance->GetI32(key) : std::int32_t{0};
    case GameEventValueType::Long:
      return canRead ? instance->GetI64(key) : std::int64_t{0};
    case GameEventValueType::Bool:
      return canRead && instance->GetBool(key);
    case GameEventValueType::String:
      // An absent string is none, which readers take as their default.
      if (canRead && instance->HasVar(key)) return instance->GetStr(key);
      return {};
    case GameEventValueType::Item: {
      return GameEventItemValue::FromSimpleInfo(canRead ? instance->GetItem(key) : nullptr);
    }
    case GameEventValueType::Vec2:
      return canRead ? instance->GetVec2(key) : Cell{};
    case GameEventValueType::SixArtsReqs:
      return canRead ? GameEventRollJudgment::ToGraphValue(instance->GetSixArtsReqs(key)) : GameEventSixArtsReqList{};
  }
  return std::int32_t{0};
}

void GameEventGetDataNode::ReadFields(GameEventNodeFields& fields) {
  fields.ReadEnum("mode", mode, {{"Static", GameEventGetDataMode::Static}, {"ReadKey", GameEventGetDataMode::ReadKey}});
  ReadValueType(fields, "staticType", staticType);
  ReadSettings(fields);
}

GAME_EVENT_NODE_CLASS(GameEventSetDataNode);
GAME_EVENT_NODE_CLASS(GameEventGetDataNode);

}  // namespace qelmara

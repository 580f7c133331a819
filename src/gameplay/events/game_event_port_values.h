#pragma once

#include <optional>
#include <vector>

#include "config/enums/attr_type.h"
#include "messages/item.h"

namespace qelmara {

// Carries no value: a port of this type only links nodes (the flow, and the data and effect nodes that a node owns).
struct GameEventEmpty {};

// One art and the value required in it.
struct GameEventSixArtsReq {
  cfg::AttrType attr{};
  int value = 0;

  friend bool operator==(const GameEventSixArtsReq&, const GameEventSixArtsReq&) = default;
};

// A list of requirements as it travels along a port; absent items and an empty list are both empty.
struct GameEventSixArtsReqList {
  std::optional<std::vector<GameEventSixArtsReq>> items;
};

// An item template and a count as it travels along a port.
struct GameEventItemValue {
  int templateId = 0;
  int count = 0;

  // None for no item.
  std::optional<msg::ItemSimpleInfo> ToSimpleInfo() const;
  // All zero for none.
  static GameEventItemValue FromSimpleInfo(const msg::ItemSimpleInfo* item);
};

// The kinds of instance values. Vec2 is a map cell (x, y).
enum class GameEventValueType { Int = 0, Long = 1, Bool = 2, String = 3, Item = 4, Vec2 = 5, SixArtsReqs = 6 };

}  // namespace qelmara

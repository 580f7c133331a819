#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/cell.h"
#include "base/ordered.h"
#include "messages/events/game_event.h"

namespace qelmara {

// The named values of a narrative event: who and what its texts speak of.
using GameEventValues = OrderedMap<std::string, msg::GameEventValue>;

// Typed reads and writes of a value map. A value of another member than asked reads as the default.
class GameEventValueExtensions {
 public:
  static std::int32_t GetI32(const GameEventValues* values, std::string_view key, std::int32_t fallback = 0);
  static std::int64_t GetI64(const GameEventValues* values, std::string_view key, std::int64_t fallback = 0);
  static bool GetBool(const GameEventValues* values, std::string_view key, bool fallback = false);
  static std::string GetStr(const GameEventValues* values, std::string_view key, std::string_view fallback = {});
  static const msg::ItemSimpleInfo* GetItem(const GameEventValues* values, std::string_view key);
  static const msg::SixArtsReqList* GetSixArtsReqs(const GameEventValues* values, std::string_view key);
  // Only x and y are stored; z is 0.
  static Cell GetVec2(const GameEventValues* values, std::string_view key, Cell fallback = {});

  static void Set(GameEventValues& values, std::string_view key, std::int32_t value);
  static void Set(GameEventValues& values, std::string_view key, std::int64_t value);
  static void Set(GameEventValues& values, std::string_view key, bool value);
  static void Set(GameEventValues& values, std::string_view key, std::string_view value);
  static void Set(GameEventValues& values, std::string_view key, const char* value) {
    Set(values, key, std::string_view(value != nullptr ? value : ""));
  }
  static void Set(GameEventValues& values, std::string_view key, Cell value);
  // None removes the key.
  static void Set(GameEventValues& values, std::string_view key, const msg::ItemSimpleInfo* value);
  static void Set(GameEventValues& values, std::string_view key, const msg::SixArtsReqList* value);

  static bool Has(const GameEventValues* values, std::string_view key);

 private:
  static msg::GameEventValue Of(std::int32_t value);
  static msg::GameEventValue Of(std::int64_t value);
  static msg::GameEventValue Of(bool value);
  static msg::GameEventValue Of(std::string_view value);
  static msg::GameEventValue Of(const msg::ItemSimpleInfo& value);
  static msg::GameEventValue Of(Cell value);
  static msg::GameEventValue Of(const msg::SixArtsReqList& value);
};

}  // namespace qelmara

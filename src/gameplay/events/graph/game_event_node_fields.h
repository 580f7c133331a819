#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cell.h"
#include "gameplay/events/game_event_port_values.h"

namespace qelmara {

// The settings of one node as its graph file gives them. Each reader leaves the field as it is when the file does
// not name it, and records the first error when the file gives a value of the wrong kind.
class GameEventNodeFields {
 public:
  virtual ~GameEventNodeFields() = default;

  virtual void Read(std::string_view name, int& field) = 0;
  virtual void Read(std::string_view name, std::int64_t& field) = 0;
  virtual void Read(std::string_view name, bool& field) = 0;
  virtual void Read(std::string_view name, float& field) = 0;
  virtual void Read(std::string_view name, std::string& field) = 0;
  // [x, y]
  virtual void Read(std::string_view name, Cell& field) = 0;
  virtual void Read(std::string_view name, std::vector<int>& field) = 0;
  virtual void Read(std::string_view name, std::vector<std::string>& field) = 0;
  // [[art, value], ...] with the art by name.
  virtual void Read(std::string_view name, std::vector<GameEventSixArtsReq>& field) = 0;

  // An enumeration, by one of its names or by number.
  template <typename E>
  void ReadEnum(std::string_view name, E& field, std::initializer_list<std::pair<std::string_view, E>> names) {
    const std::optional<std::string> text = TakeEnumName(name, field);
    if (!text) return;
    for (const auto& [member, value] : names) {
      if (member == *text) {
        field = value;
        return;
      }
    }
    Fail(name, "不是可用的取值: " + *text);
  }

  // An enumeration of the tables, by the name its parser knows or by number.
  template <typename E>
  void ReadEnum(std::string_view name, E& field, std::optional<E> (*parse)(std::string_view)) {
    const std::optional<std::string> text = TakeEnumName(name, field);
    if (!text) return;
    if (const std::optional<E> value = parse(*text)) {
      field = *value;
    } else {
      Fail(name, "不是可用的取值: " + *text);
    }
  }

  virtual void Fail(std::string_view name, std::string_view problem) = 0;

 protected:
  // The name of an enumeration value; a number is stored at once and gives none.
  template <typename E>
  std::optional<std::string> TakeEnumName(std::string_view name, E& field) {
    std::optional<std::int64_t> number;
    std::optional<std::string> text = TakeNameOrNumber(name, number);
    if (number) field = static_cast<E>(*number);
    return text;
  }
  virtual std::optional<std::string> TakeNameOrNumber(std::string_view name, std::optional<std::int64_t>& number) = 0;
};

}  // namespace qelmara

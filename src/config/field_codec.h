/*
 * Reads a field by its static type and turns values back into text. Containers call ReadField
 * again for their elements, and records go through their own Deserialize, so nested types need no
 * extra code. Describe recurses in the same way, and DescribeField adds the name.
 */
#pragma once

#include <fmt/format.h>

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/diagnostics/errors.h"
#include "base/ordered.h"
#include "config/config_reader.h"

// How the generated code reads and describes a field of each type.
namespace qelmara::cfg {

inline void ReadField(ConfigReader& reader, int& field) { field = reader.ReadInt(); }
inline void ReadField(ConfigReader& reader, std::int64_t& field) { field = reader.ReadLong(); }
inline void ReadField(ConfigReader& reader, float& field) { field = reader.ReadFloat(); }
inline void ReadField(ConfigReader& reader, bool& field) { field = reader.ReadBool(); }
inline void ReadField(ConfigReader& reader, std::string& field) { field = reader.ReadString(); }

// Taken for types without a closer overload. Deserialize is looked up by argument type when the
// template is instantiated, so it must be declared in the record's namespace.
template <typename EnumOrRecord>
void ReadField(ConfigReader& reader, EnumOrRecord& field) {
  if constexpr (std::is_enum_v<EnumOrRecord>) {
    field = static_cast<EnumOrRecord>(reader.ReadInt());
  } else {
    Deserialize(reader, field);
  }
}

template <typename Element>
void ReadField(ConfigReader& reader, std::vector<Element>& field) {
  // ReadSize limits the count before the allocation. Any earlier content is replaced.
  field = std::vector<Element>(reader.ReadSize());
  for (Element& element : field) ReadField(reader, element);
}

template <typename Key, typename Value>
void ReadField(ConfigReader& reader, OrderedMap<Key, Value>& field) {
  // Entries are added to what the field already holds, so it should arrive empty: a key present
  // before counts as a duplicate.
  const std::size_t count = reader.ReadSize();
  field.reserve(count);
  for (std::size_t entry = 0; entry < count; ++entry) {
    Key key{};
    ReadField(reader, key);
    if (field.contains(key)) throw InvalidDataError("Duplicate key in a map");
    ReadField(reader, field[key]);
  }
}

// The order of the cases matters: a string also has begin() and would otherwise be printed as a
// list. A vector of 1 and 2 gives "[1,2,]", with the comma kept after the last element, and a pair
// of 3 and 5 gives "3:5".
template <typename T>
std::string Describe(const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    return fmt::to_string(value);
  } else if constexpr (requires { value.second; }) {
    return Describe(value.first) + ":" + Describe(value.second);
  } else if constexpr (requires { value.begin(); }) {
    std::string text = "[";
    for (const auto& element : value) text += Describe(element) + ",";
    return text + "]";
  } else {
    return ToString(value);
  }
}

template <typename T>
void DescribeField(std::string& text, std::string_view name, const T& value) {
  text.append(name).append(":").append(Describe(value)).append(",");
}

}  // namespace qelmara::cfg

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qelmara {

// A block's records, each after its length as a varint, split field by field into a `RoleDeadColumns` and joined
// back. The split follows only the tags found, so records of a later build, unknown fields and all, come back as
// they went.
class DeadRecordColumns {
 public:
  // The encoded `RoleDeadColumns`; none when the records cannot be split and joined back to the same bytes.
  static std::optional<std::string> Split(std::string_view records);
  // The records, each after its length. Throws InvalidDataError for damaged columns.
  static std::string Join(std::string_view columns);
};

}  // namespace qelmara

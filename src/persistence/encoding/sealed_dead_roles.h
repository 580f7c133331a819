#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ids.h"
#include "messages/role.h"

namespace qelmara {

// The blocks in which a slot keeps its dead (`RoleModule.sealed_dead_list`).
class SealedDeadRoles {
 public:
  // Appends the record's length and bytes to a block's plain form.
  static void AppendRecord(const msg::RoleInfo& record, std::string& plain);

  // A block's packed records, in one of its two forms.
  struct Packed {
    std::string bytes;
    bool inColumns = false;
  };
  // The smaller of the two forms.
  static Packed Pack(std::string_view plain);
  static Packed PackedOf(msg::RoleSealedDead& block);  // Moves the bytes out of the block.
  static void Store(const Packed& packed, msg::RoleSealedDead& block);
  // The block's plain form. Throws InvalidDataError for a damaged block.
  static std::string Unpack(const msg::RoleSealedDead& block);
  // The records of a block's plain form, in its order. Throws InvalidDataError for a damaged block.
  static std::vector<std::unique_ptr<msg::RoleInfo>> Read(const msg::RoleSealedDead& block, std::string_view plain);
  // The record of a dead person kept in the module's blocks; none when no block holds it.
  static std::optional<msg::RoleInfo> Find(const msg::RoleModule& module, RoleId id);
};

}  // namespace qelmara

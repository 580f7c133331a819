#pragma once

#include <string>
#include <utility>

#include "config/enums/role_chronicle_type.h"
#include "messages/role.h"

namespace qelmara {

class RoleBasic;

// One line of a person's chronicle, as a screen shows it. It holds its own copy of the line, since a dead person's
// lines are unsealed only for the reading, but its owner by reference: it must not outlive the call that made it.
class RoleChronicleData {
 public:
  RoleChronicleData(msg::RoleChronicleEntry entry, const RoleBasic& owner) : entry_(std::move(entry)), owner_(&owner) {}

  const msg::RoleChronicleEntry& Entry() const { return entry_; }
  cfg::RoleChronicleType chronicleType() const { return static_cast<cfg::RoleChronicleType>(entry_.type()); }
  int turnIndex() const { return entry_.turn_index(); }
  std::string desc() const;
  std::string iconKey() const;

 private:
  msg::RoleChronicleEntry entry_;
  const RoleBasic* owner_;
};

}  // namespace qelmara

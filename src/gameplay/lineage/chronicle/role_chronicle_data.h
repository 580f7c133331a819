#pragma once

#include <string>

#include "messages/role.h"

namespace qelmara {

class RoleBasic;

// One line of a person's chronicle, as a screen shows it. A view: it must not outlive the call that made it.
class RoleChronicleData {
 public:
  RoleChronicleData(const msg::RoleChronicleEntry& entry, const RoleBasic& owner) : entry_(&entry), owner_(&owner) {}

  const msg::RoleChronicleEntry& Entry() const { return *entry_; }
  std::string desc() const;

 private:
  const msg::RoleChronicleEntry* entry_;
  const RoleBasic* owner_;
};

}  // namespace qelmara

#pragma once

#include <string>
#include <vector>

#include "base/ids.h"
#include "messages/role.h"

namespace qelmara {

// The chronicle of the dead, sealed column by column into `RoleInfo.sealed_chronicle`. A line comes back exactly as
// it went in, fields of a later build included.
class RoleChronicleArchive {
 public:
  // Moves the record's lines into the seal, after those sealed before.
  static void Seal(msg::RoleInfo& info);
  // Moves the sealed lines back into the record's list, before those there.
  static void Unseal(msg::RoleInfo& info);
  // Every line of the record, oldest first.
  static std::vector<msg::RoleChronicleEntry> Lines(const msg::RoleInfo& info);

  // A damaged seal gives what can be read of it: a missing value reads as 0.
  static std::vector<msg::RoleChronicleEntry> Decode(const std::string& sealed, RoleId ownerId);

 private:
  static std::string Encode(const std::vector<msg::RoleChronicleEntry>& lines, RoleId ownerId);
};

}  // namespace qelmara

#pragma once

namespace qelmara {

class RoleBasic;

// The family's record of its burials.
class FuneralTombstoneUtils {
 public:
  static void AppendRecord(const RoleBasic* role, int funeralLevel);
};

}  // namespace qelmara

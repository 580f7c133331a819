#include "gameplay/lineage/ceremonies/funeral_tombstone_utils.h"

#include "base/unbuilt.h"

namespace qelmara {

void FuneralTombstoneUtils::AppendRecord(const RoleBasic*, int) { Unbuilt("tombstones"); }

}  // namespace qelmara

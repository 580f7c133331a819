#pragma once

#include "base/cell.h"
#include "base/ids.h"
#include "messages/estate/build.h"

namespace qelmara {

// The records of new buildings. The caller sets the family and any component.

msg::BuildInfo MakeBuildInfo(BuildUnitId unitId, int templateId, int level, bool flipX, Cell cell, bool built);
// At level 1.
msg::BuildInfo MakeBuildInfo(BuildUnitId unitId, int templateId, bool flipX, Cell cell, bool built);
// Under a fresh unit id, at level 1, and still to be built.
msg::BuildInfo MakeBuildInfo(int templateId, Cell cell, bool flipX);

}  // namespace qelmara

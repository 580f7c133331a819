/*
 * Carries the building unit id, 0 unless the caller sets it.
 */
#pragma once

#include <cstdint>

namespace qelmara {

struct IndustryBuildingUIParam {
  std::int64_t buildUnitId = 0;
};

}  // namespace qelmara

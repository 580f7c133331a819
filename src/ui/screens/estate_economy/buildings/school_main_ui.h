/*
 * Carries the school's building unit id, 0 unless set.
 */
#pragma once

#include <cstdint>

namespace qelmara {

struct SchoolMainUIParam {
  std::int64_t buildUnitId = 0;
};

}  // namespace qelmara

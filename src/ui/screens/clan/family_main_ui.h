#pragma once

#include <cstdint>

namespace qelmara {

// Another clan's screen; the opener names the clan.
struct FamilyMainUIParam {
  std::int64_t familyId = 0;
};

}  // namespace qelmara

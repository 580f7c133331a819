#pragma once

#include "base/ids.h"
#include "core/singleton.h"

namespace qelmara {

// The officials at court.
class CourtManager : public Singleton<CourtManager> {
 public:
  bool IsOfficial(RoleId roleId) const;
  bool ResignOfficial(RoleId roleId);
};

}  // namespace qelmara

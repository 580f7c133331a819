#pragma once

#include "base/ids.h"

namespace qelmara {

// How one examinee fared.
struct KejuResultEntry {
  RoleId roleId = 0;
  bool isSuccess = false;
};

}  // namespace qelmara

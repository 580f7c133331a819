#pragma once

#include <utility>

#include "app/rules/local_platform.h"

namespace qelmara {

// As when a limit is reached in the middle of play: the account's check answers `code` once, on a later frame.
inline void ReachComplianceLimit(int code) {
  LocalAccount& account = LocalPlatform::Instance().account;
  const int passing = std::exchange(account.complianceCode, code);
  account.StartCompliance("");
  account.complianceCode = passing;
}

}  // namespace qelmara

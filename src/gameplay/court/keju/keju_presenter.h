#pragma once

#include <vector>

#include "base/ids.h"
#include "gameplay/court/keju/keju_result_entry.h"

namespace qelmara {

// The screens that the examination commands open.
class IKejuPresenter {
 public:
  virtual void ShowReady(const std::vector<RoleId>& roleIds, bool isCivil) = 0;
  virtual void ShowResult(bool isCivil, const std::vector<KejuResultEntry>& results) = 0;

 protected:
  ~IKejuPresenter() = default;
};

}  // namespace qelmara

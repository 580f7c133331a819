#pragma once

#include <cstdint>
#include <vector>

#include "base/ids.h"

namespace qelmara {

// The screens that events open.
class IGameEventPresenter {
 public:
  virtual void ShowTaskPreparation(std::int32_t instanceId) = 0;
  virtual void ShowSuddenEvent(std::int32_t instanceId, std::vector<RoleId> participantRoleList) = 0;
  // Whether the task narrative or the sudden-event screen is open, covered or still loading.
  virtual bool IsEventScreenOpen() const = 0;

 protected:
  ~IGameEventPresenter() = default;
};

}  // namespace qelmara

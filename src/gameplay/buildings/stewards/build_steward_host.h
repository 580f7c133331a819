#pragma once

#include <memory>
#include "base/ids.h"
#include "config/enums/attr_type.h"

namespace qelmara {

// One view of the three kinds of building that have a steward's seat.
class BuildStewardHost {
 public:
  class IHost {
   public:
    virtual ~IHost() = default;
    virtual BuildUnitId unitId() const = 0;
    virtual RoleId leaderId() const = 0;
    bool hasLeader() const { return leaderId() != 0; }
    virtual cfg::AttrType needProperty() const = 0;
    virtual int GetStewardEfficiencyPercent() const = 0;
    virtual void SetLeader(RoleId roleId) = 0;
    virtual void ClearLeader() = 0;
  };

  // Null for any other building. The view points into the registry, so do not keep it.
  static std::unique_ptr<IHost> Resolve(BuildUnitId unitId);
};

}  // namespace qelmara

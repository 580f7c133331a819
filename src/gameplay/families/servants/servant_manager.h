#pragma once

#include "base/ids.h"
#include "core/singleton.h"

namespace qelmara {

// Hired servants are a count on the estate; the servant branches of a family are another thing.
class ServantManager : public Singleton<ServantManager> {
 public:
  static constexpr int EMPLOY_MAX_COUNT = 99;

  int GetMaxEmployCountMyFamily() const { return EMPLOY_MAX_COUNT; }
  int GetIdleServantCountMyFamily() const;

 private:
  int GetIdleServantCount(FamilyId familyId) const;
};

}  // namespace qelmara

#pragma once

#include "core/singleton.h"

namespace qelmara {

// The merchant who visits in some years.
class RoamingMerchantManager : public Singleton<RoamingMerchantManager> {
 public:
  bool IsPresent() const;
  void SetVisitClicked();
};

}  // namespace qelmara

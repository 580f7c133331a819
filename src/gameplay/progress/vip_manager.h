#pragma once

#include "core/singleton.h"

namespace qelmara {

// VIP levels, earned by spending yuanbao.
class VipManager : public Singleton<VipManager> {
 public:
  void AddYuanbaoConsumed(int count);
};

}  // namespace qelmara

#pragma once

#include "base/signal.h"
#include "core/singleton.h"

namespace qelmara {

// Yuanbao for watching advertisements.
class CommercializationMgr : public Singleton<CommercializationMgr> {
 public:
  void NotifyPayByWatchingAds(Action onSuccess = {});
};

}  // namespace qelmara

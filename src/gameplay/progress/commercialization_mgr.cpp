#include "gameplay/progress/commercialization_mgr.h"

#include "base/unbuilt.h"

namespace qelmara {

void CommercializationMgr::NotifyPayByWatchingAds(Action) { Unbuilt("advertisement rewards"); }

}  // namespace qelmara

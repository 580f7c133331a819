#include "gameplay/progress/vip_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

void VipManager::AddYuanbaoConsumed(int) { Unbuilt("VIP progress"); }

}  // namespace qelmara

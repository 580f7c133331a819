/*
 * Both badge calls go to Unbuilt, and the query then answers false.
 */
#include "base/unbuilt.h"
#include "gameplay/court/affair_events.h"

namespace qelmara {

bool AffairManager::NeedShowFortuneRedDot() {
  Unbuilt("affairs");
  return false;
}

void AffairManager::MarkFortunesSeen() { Unbuilt("affairs"); }

}  // namespace qelmara

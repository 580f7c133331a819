/*
 * The caller's list is emptied before Unbuilt is called, so no earlier bubbles stay in it; a click
 * returns false.
 */
#include "gameplay/rival_clans/family_scheme_bubble_service.h"

#include "base/unbuilt.h"

namespace qelmara {

void FamilySchemeBubbleService::CollectVisibleBubbles(std::vector<FamilySchemeMapBubbleInfo>& bubbles) {
  bubbles.clear();
  Unbuilt("scheme bubbles");
}

bool FamilySchemeBubbleService::TryClickBubble(cfg::SchemeLine, int) {
  Unbuilt("scheme bubbles");
  return false;
}

}  // namespace qelmara

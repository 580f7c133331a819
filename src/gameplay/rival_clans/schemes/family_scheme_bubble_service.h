#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/ids.h"
#include "config/enums/scheme_line.h"

namespace qelmara {

// A step of a scheme that waits on the map.
struct FamilySchemeMapBubbleInfo {
  cfg::SchemeLine Line{};
  int StepOrder = 0;
  qelmara::BuildUnitId BuildUnitId = 0;
  std::string Label;
  Vec2 WorldPosition;
};

// The bubbles that the running schemes put over the map, read afresh from the save each time.
class FamilySchemeBubbleService {
 public:
  // Clears the list first; the grace line's bubbles come first.
  static void CollectVisibleBubbles(std::vector<FamilySchemeMapBubbleInfo>& bubbles);
  // True when the bubble was used up.
  static bool TryClickBubble(cfg::SchemeLine line, int stepOrder);

 private:
  static void CollectLineBubbles(cfg::SchemeLine line, std::vector<FamilySchemeMapBubbleInfo>& bubbles);
};

}  // namespace qelmara

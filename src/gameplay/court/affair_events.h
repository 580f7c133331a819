#pragma once

namespace qelmara {

// Something that the affair screen's red dot counts changed.
struct AffairRedDotChangedEvent {};

// A commission was offered, accepted or ended.
struct AffairCommissionsChangedEvent {};

// Whether an opportunity affair has not been seen yet.
class AffairManager {
 public:
  static bool NeedShowFortuneRedDot();
  // Stores every active opportunity as seen, which clears its badge.
  static void MarkFortunesSeen();
};

}  // namespace qelmara

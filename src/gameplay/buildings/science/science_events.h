#pragma once

namespace qelmara {

// The research points changed by a grant or a console command; spending publishes nothing.
struct SciencePointsChangedEvent {
  int delta = 0;  // what was asked for, not what was applied
};

// A tech reached a new level.
struct ScienceNodeChangedEvent {
  int techId = 0;
  int newLevel = 0;
};

// A researcher seat was bought, filled or emptied.
struct ScienceResearcherSlotChangedEvent {
  int slotIndex = 0;
};

}  // namespace qelmara

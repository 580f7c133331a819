#pragma once

namespace qelmara {

// A tech reached a new level.
struct ScienceNodeChangedEvent {
  int techId = 0;
  int newLevel = 0;
};

}  // namespace qelmara

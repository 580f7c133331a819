#pragma once

namespace qelmara {

// A household post's roster changed; post 0 after all rosters were brought in line.
struct DomesticStaffChangedEvent {
  int postId = 0;
};

}  // namespace qelmara

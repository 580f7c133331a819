#pragma once

namespace qelmara {

// Published by the household posts' commands.
struct DomesticStaffChangedEvent {
  int postId = 0;
};
struct OuterFactionIntrigueRedDotChangedEvent {};
struct FamilyEnshrineRedDotChangedEvent {};

}  // namespace qelmara

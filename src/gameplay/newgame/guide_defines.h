#pragma once

// The ids of the tutorial guides, and of what they show.
namespace qelmara::GuideDefines {

inline constexpr int Guide_应聘管事 = 1005;
inline constexpr int GuideRefugeeHouseholdId = 1;

}  // namespace qelmara::GuideDefines

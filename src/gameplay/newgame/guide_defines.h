#pragma once

// The ids of the tutorial guides, and of what they show.
namespace qelmara::GuideDefines {

inline constexpr int Guide_旧宅搜藏 = 1001;
inline constexpr int Guide_账本与特质 = 1002;
inline constexpr int Guide_买地 = 1003;
inline constexpr int Guide_营造农庄 = 1004;
inline constexpr int Guide_应聘管事 = 1005;
inline constexpr int Guide_账本家用变动 = 1006;
inline constexpr int Guide_田产入籍 = 1007;
inline constexpr int Guide_寒门职司 = 1010;

inline constexpr int BuildId_农庄 = 2001000;
inline constexpr int BuildId_渔场 = 2002000;
inline constexpr int BuildId_畜场 = 2003000;
inline constexpr int BuildId_水田 = 3001000;
inline constexpr int BuildId_鱼塘 = 3002000;
inline constexpr int BuildId_猪舍 = 3003000;
inline constexpr int BuildId_碾坊 = 3010000;
inline constexpr int BuildId_腌鱼坊 = 3011000;

// The refugee household that recruiting settles while guide 1005 runs.
inline constexpr int GuideRefugeeHouseholdId = 1;

}  // namespace qelmara::GuideDefines

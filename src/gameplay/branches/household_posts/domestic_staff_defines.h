/*
 * Numbers the household posts from 1 to 12 as compile-time constants, so they can serve as case
 * labels. No post has the number 0, which stays free to mean none in particular.
 */
#pragma once

namespace qelmara {

// The ids of the household posts.
class DomesticStaffDefines {
 public:
  static constexpr int PostId_家仆 = 1;
  static constexpr int PostId_车夫 = 2;
  static constexpr int PostId_商运领队 = 3;
  static constexpr int PostId_趟子手 = 4;
  static constexpr int PostId_使者 = 5;
  static constexpr int PostId_大将 = 6;
  static constexpr int PostId_先锋 = 7;
  static constexpr int PostId_募兵 = 8;
  static constexpr int PostId_教习 = 9;
  static constexpr int PostId_书童 = 10;
  static constexpr int PostId_丫鬟 = 11;
  static constexpr int PostId_管家 = 12;
};

}  // namespace qelmara

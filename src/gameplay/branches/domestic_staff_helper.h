#pragma once

namespace qelmara {

namespace cfg {
struct InternalPost;
}

class Family;

// What the household posts ask and how well they are filled. No family means the player's.
class DomesticStaffHelper {
 public:
  static const cfg::InternalPost* GetPostCfg(int postId);
  static int GetTargetValue(int postId, const Family* family = nullptr);
  static bool IsThresholdMet(int postId, const Family* family = nullptr);
  // What the living holders of the post add up to, each by their value in the post's art.
  static int GetTotalContribute(int postId, const Family* family = nullptr);
};

}  // namespace qelmara

#pragma once

namespace qelmara {

// The command that claims a building mission.
class GuideRedDotProtocol {
 public:
  // Pays the reward, once. Whether the mission is done is for the caller to check.
  static void MarkAchievenmentBuildGet(int id);
};

}  // namespace qelmara

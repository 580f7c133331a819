#include "gameplay/newgame/guide_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

bool GuideManager::IsRunning() const {
  Unbuilt("tutorial guides");
  return false;
}

int GuideManager::RunningGuideId() const {
  Unbuilt("tutorial guides");
  return 0;
}

bool GuideManager::TryStartById(int) {
  Unbuilt("tutorial guides");
  return false;
}

void GuideManager::TryStartGuide1005() { Unbuilt("tutorial guides"); }

void GuideManager::TryStartGuide1010() { Unbuilt("tutorial guides"); }

void GuideManager::TryStartGuide1006() { Unbuilt("tutorial guides"); }

void GuideManager::TryStartGuide1003() { Unbuilt("tutorial guides"); }

bool GuideManager::IsSurveyRewardClaimed() const {
  Unbuilt("the guide manager's survey and review flags");
  return false;
}

void GuideManager::MarkSurveyRewardClaimed() { Unbuilt("the guide manager's survey and review flags"); }

bool GuideManager::IsGameReviewHandled() const {
  Unbuilt("the guide manager's survey and review flags");
  return false;
}

void GuideManager::MarkGameReviewHandled() { Unbuilt("the guide manager's survey and review flags"); }

}  // namespace qelmara

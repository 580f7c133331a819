#pragma once

#include "core/singleton.h"

namespace qelmara {

// Runs the tutorial guides.
class GuideManager : public Singleton<GuideManager> {
 public:
  bool IsRunning() const;
  int RunningGuideId() const;
  // Only once guide 1004 is finished and 1005 is not.
  // Starts the guide of that id; false for an id without a guide.
  bool TryStartById(int guideId);
  void TryStartGuide1005();
  void TryStartGuide1010();
  // Only once guide 1005 is finished and 1006 is not.
  void TryStartGuide1006();
  // After the person sheet closed, once guide 1002 is done.
  void TryStartGuide1003();
  // The main screen's survey and review, which are asked once per game.
  bool IsSurveyRewardClaimed() const;
  void MarkSurveyRewardClaimed();
  bool IsGameReviewHandled() const;
  void MarkGameReviewHandled();
};

}  // namespace qelmara

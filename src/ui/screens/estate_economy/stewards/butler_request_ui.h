#pragma once

#include <vector>

#include "messages/economy/butler.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class ButlerRequestBoxView;
struct SocialTrainReadBatchResult;

struct ButlerRequestUIParam {};

// The petitions page of the steward's office: reports to read first, requests to approve next, then what is done.
class ButlerRequestUI : public UIScreen<ButlerRequestUI> {
 private:
  void RefreshContent();

  // 0 for an open report, 1 for an open request, 2 for anything else.
  static int GetDisplayPriority(const msg::ButlerRequest& request);
  static std::string BuildBody(const msg::ButlerRequest& request);
  static std::string BuildReadRewardTip(const msg::ButlerRequest& request);

  void OnInit() override;
  void OnEnable() override;
  void OnShow() override;
  void OnUpdate() override;
  void RenderBox(ButlerRequestBoxView& box, int index);
  void OnClickApprove(const msg::ButlerRequest& request);
  void OnClickRead(const msg::ButlerRequest& request);
  void OnClickReadAll();
  static void ShowMergedReadTips(const SocialTrainReadBatchResult& result);
  // How many of the letters about to be read tell of copper or of the name, won and lost.
  struct LetterCounts {
    int copperGain = 0;
    int copperLost = 0;
    int prestigeGain = 0;
    int prestigeLost = 0;
  };
  static LetterCounts CountUnreadLetters();
  // One line with the net of a reading of all, since its tips pass by one after another.
  static std::string BuildReadAllSum(const SocialTrainReadBatchResult& result, const LetterCounts& letters);

  std::vector<msg::ButlerRequest> displayList_;
  static constexpr float kTipRoomLeastSeconds = 0.5f;
  static constexpr float kTipRoomMostSeconds = 12;
  float tipRoomSeconds_ = 0;
};

}  // namespace qelmara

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
  // `influenceCap` is what the prestige cap said before the letter was read: a gain at the cap is not told as one.
  static std::string BuildReadRewardTip(const msg::ButlerRequest& request, const std::string& influenceCap);

  void OnInit() override;
  void OnEnable() override;
  void OnShow() override;
  void OnUpdate() override;
  void RenderBox(ButlerRequestBoxView& box, int index);
  void OnClickApprove(const msg::ButlerRequest& request);
  void OnClickRead(const msg::ButlerRequest& request);
  void OnClickReadAll();
  // How many of the letters about to be read tell of copper or of the name, won and lost.
  struct LetterCounts {
    int copperGain = 0;
    int copperLost = 0;
    int prestigeGain = 0;
    int prestigeLost = 0;
  };
  static LetterCounts CountUnreadLetters();
  // What a reading of all did to the clan's prestige: its cap before, and how far it truly moved.
  struct PrestigeMove {
    std::string capBefore;
    long long change = 0;
  };
  static void ShowMergedReadTips(const SocialTrainReadBatchResult& result, const PrestigeMove& prestige);
  // One line with the net of a reading of all, since its tips pass by one after another.
  static std::string BuildReadAllSum(const SocialTrainReadBatchResult& result, const LetterCounts& letters,
                                     const PrestigeMove& prestige);

  std::vector<msg::ButlerRequest> displayList_;
  static constexpr float kTipRoomLeastSeconds = 0.5f;
  static constexpr float kTipRoomMostSeconds = 12;
  float tipRoomSeconds_ = 0;
};

}  // namespace qelmara

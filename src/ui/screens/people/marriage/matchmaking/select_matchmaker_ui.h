#pragma once

#include <vector>

#include "gameplay/marriage/matchmaking/marry_match_info.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

namespace cfg {
struct MatchmakerMain;
}

struct SelectMatchmakerUIParam {
  MarryMatchInfoPtr matchInfo;  // The candidate to court.
  int familyLevel = 0;
};

// Hires a matchmaker: the fee first, then the courtship's roll.
class SelectMatchmakerUI : public UIScreen<SelectMatchmakerUI> {
 private:
  void OnInit() override;
  void OnShow() override;

  void OnHireClick(const cfg::MatchmakerMain& matchmaker);
  void ReadyMatch(int matchmakerId);
  void OnBackClick();

  MarryMatchInfoPtr matchInfo_;
  std::vector<const cfg::MatchmakerMain*> cfgList_;
  bool isMatching_ = false;
};

}  // namespace qelmara

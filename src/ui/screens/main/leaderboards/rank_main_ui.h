#pragma once

#include <vector>

#include "base/routines/routine.h"
#include "config/tables/tb_rank_main.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class RankBox;

// The game's leaderboards, each with the platform's overall and friends boards, and a mark where the player stands.
class RankMainUI : public UIScreen<RankMainUI> {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnClose() override;

  void RefreshContent();
  void RenderRankBox(RankBox& box, bool created, int index);
  static void OpenLeaderboard(const RankBox& box, bool friendsOnly);
  Routine RefreshOnBoardStatesAsync(int version);

  std::vector<cfg::RankMain> cfgList_;
  // Rises at every show and close, so that a late answer marks nothing.
  int showVersion_ = 0;
};

}  // namespace qelmara

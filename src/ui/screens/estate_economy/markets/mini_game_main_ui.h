#pragma once

#include "ui/framework/ui_screen.h"
#include "ui/screens/estate_economy/markets/beg_mini_game_ui.h"

namespace qelmara {

struct MiniGameMainUIParam {
  int gameId = 0;
};

// A mini-game's page: its rules, easy or hard, a countdown, then the begging game's play field.
class MiniGameMainUI : public UIScreen<MiniGameMainUI> {
 public:
  static constexpr float CountdownSeconds = 3;

  void CloseGame();

 private:
  BegMiniGameUI* begSmallGameUI() const;
  void OnInit() override;
  void OnShow() override;
  void OnStartClick(MiniGameDifficultType type);
  void StartCountdown();

  int gameId = 0;
  MiniGameDifficultType selectedDifficult = MiniGameDifficultType::EASY;
  bool fieldShown = false;
};

}  // namespace qelmara

#pragma once

#include "ui/framework/ui_screen.h"

namespace qelmara {

struct BegMiniGameFeedbackUIParam {
  enum class Rating { 初学 = 0, 妙手 = 1, 巨匠 = 2, 宗师 = 3 };

  int 铜币数量 = 0;
  int 元宝数量 = 0;
  int 剩余生命 = 0;
  Rating rating = Rating::初学;
  // The best game saved before this one.
  int 历史铜币最高 = 0;
  int 历史元宝最高 = 0;
  // Until the game's winnings are paid.
  bool firstGet = false;
};

// How a begging game went: its rating, what it caught and the bonus for the lives left, paid once.
class BegMiniGameFeedbackUI : public UIScreen<BegMiniGameFeedbackUI> {
 private:
  void OnInit() override;
  void OnShow() override;

  int 体力收益 = 0;
};

}  // namespace qelmara

#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "views/money_box_view.h"

namespace qelmara {

// A currency's counter. It can roll to a new count, and is red below zero.
class MoneyBox : public MoneyBoxView {
 public:
  using MoneyBoxView::MoneyBoxView;
  ~MoneyBox() override { countTween_.Kill(); }

  void SetTemplateId(int templateId);
  // Shows what the player holds.
  void UpdateCount();
  void UpdateCount(int count);
  void UpdateCountAnim(int count);

 private:
  void ShowCount(int count);

  int templateId_ = 0;
  engine::Tween countTween_;
  std::optional<Color> defaultColor_;
};

}  // namespace qelmara

#pragma once

#include "ui/framework/ui_screen.h"

namespace qelmara {

struct EmployServantUIParam {};

// Hires servants for the player's clan at a fixed copper price each.
class EmployServantUI : public UIScreen<EmployServantUI> {
 public:
  int employCount() const { return employCount_; }

 private:
  void RefreshContent();

  static int GetEffectiveMaxEmployCount();

  void OnInit() override;
  void OnShow() override;

  void OnMaxSteps(bool toMaximum);
  void OnEmployClick();

  int employCount_ = 1;
};

}  // namespace qelmara

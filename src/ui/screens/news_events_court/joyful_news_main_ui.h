#pragma once

#include "ui/framework/ui_screen.h"

namespace qelmara {

struct JoyfulNewsMainUIParam {
  // JoyfulNewsMajorUI or JoyfulNewsBriefUI; None for the default tab.
  UIDefines openType = UIDefines::None;
};
struct JoyfulNewsMajorUIParam {};
struct JoyfulNewsBriefUIParam {};

// The family's news of the year, in two tabs. Only its close button closes it.
class JoyfulNewsMainUI : public UIScreen<JoyfulNewsMainUI> {
 private:
  // Does nothing for the tab already shown.
  void SwitchTab(UIDefines tab);
  void RefreshContent();

  void OnInit() override;
  void OnShow() override;
  void OnResume() override { RefreshContent(); }

  UIDefines curTab_ = UIDefines::JoyfulNewsMajorUI;
};

// How many wait for each ceremony, the way to each ceremony's screen, and the one-click ceremonies.
class JoyfulNewsMajorUI : public UIScreen<JoyfulNewsMajorUI> {
 private:
  void RefreshContent();

  void OnInit() override;
  void OnShow() override { RefreshContent(); }
  void RefreshOneClickButtons();

  void OnBlessAll();
  void OnDaSanAll();
  void OnFortunePickAll();
  void OnCrownGiftAll();
  void OnFuneralAll();
  // Refreshes after a command that held at least one ceremony.
  void AfterOneClick(bool succeeded);
};

// The lines of this year's brief. Opening it reads the brief.
class JoyfulNewsBriefUI : public UIScreen<JoyfulNewsBriefUI> {
 private:
  void RefreshContent();

  void OnShow() override;

  // The year whose list was shown last: a new year's opens at its first line, not where the last was left.
  int shownTurn_ = 0;
};

}  // namespace qelmara

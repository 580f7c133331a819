#pragma once

#include "ui/framework/ui_screen.h"

namespace qelmara {

// The page the steward's office opens on.
enum class ButlerMainTab { Default = 0, ClanYouth = 1, Household = 2, Request = 3 };

struct ButlerMainUIParam {
  ButlerMainTab openTab = ButlerMainTab::Default;
};

// The steward's office: his announcement and three pages. It keeps no game state; the pages call the steward's
// commands.
class ButlerMainUI : public UIScreen<ButlerMainUI> {
 public:
  void RefreshAnnouncement();
  void RefreshSpeaker();

  UIDefines ResolveDefaultTab() const;

 private:
  // Nothing happens for the page already shown.
  void SwitchTab(UIDefines tab);

  UIDefines ResolveOpenTab(ButlerMainTab tab) const;

  void OnInit() override;
  void OnShow() override;
  void OnResume() override { RefreshContent(); }
  void RefreshContent();
  bool HasPage(UIDefines tab) const;

  UIDefines curTab_ = UIDefines::None;
};

}  // namespace qelmara

#pragma once

#include <string_view>

#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "support/recorders/notify_recorder.h"
#include "support/ui/screen_test.h"

namespace qelmara {

// A test of one ceremony screen: the real game is launched, and its tips and dialogs are recorded.
template <typename Screen>
class CeremonyScreenTest : public ScreenTest {
 protected:
  static constexpr UIDefines kScreen = ScreenTraits<Screen>::kId;

  Screen& screen() { return *UIManager::Instance().GetUI<Screen>(); }
  RoleBasic& Role(RoleId id) { return *RoleManager::Instance().GetRole(id); }
  void TapButton(std::string_view key, int nth = 0) { Tap(kScreen, key, nth); }
  // The name under the portrait in the middle, and the dots under it, one for each person when there are several.
  std::string ShownName() { return screen().uiView().textp名字.text(); }
  int Dots() { return screen().uiView().goConceptionSelectBox.usedCount(); }
  // The person that the dots under the portraits mark; a lone person has no dots.
  int MarkedIndex() {
    auto& dots = screen().uiView().goConceptionSelectBox;
    if (dots.usedCount() == 0) return 0;
    for (int i = 0; i < dots.usedCount(); ++i) {
      if (dots[i].go选中.activeSelf()) return i;
    }
    return -1;
  }
  bool Visible(std::string_view key, int nth = 0) {
    try {
      Find(kScreen, key, nth);
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }

  // The launch brings the game's own presenter, which the recorder then replaces.
  struct Launched {
    explicit Launched(TapDriver& driver) { driver.Launch(); }
  } launched{*this};
  NotifyRecorder notify;
};

}  // namespace qelmara

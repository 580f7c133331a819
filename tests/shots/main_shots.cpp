/*
 * Takes pictures of the main screen, its menu, the year ledger and the turn's clouds, each in a
 * PlayingWorld on slot 1. The world is a local of each shot and so lasts until its last picture.
 * MainUI_Years taps through three turns in a row before it opens the ledger.
 */
#include "core/game_turn_manager.h"
#include "shots/shot.h"
#include "support/ui/playing_world.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/main/turn_cloud_ui.h"
#include "ui/screens/main/year_ledger_ui.h"

namespace qelmara {

SHOT(MainUI) {
  const PlayingWorld world(ui, {.slot = 1});
  ui.Save("MainUI");
  ui.Tap(UIDefines::MainUI, "btnp更多");
  ui.Save("MainUI_Menu");
}

SHOT(MainUI_Years) {
  const PlayingWorld world(ui, {.slot = 1});
  for (int year = 0; year < 3; ++year) {
    ui.Tap(UIDefines::MainUI, "btnp下一回合");
    if (year == 0) ui.Save("NotifyUI_NextTurnCheck");
    // Each check that fires asks in turn; going on passes it.
    while (ui.IsShown<NotifyUI>()) ui.TapText("下一年");
    if (ui.IsShown<YearLedgerUI>()) {
      ui.TapText("采买并跨年");
      ui.TapText("确定");
    }
    // The clouds must be off the screen before the next year's tap.
    ui.WaitUntil([] { return !UIManager::Instance().GetUI<TurnCloudUI>()->IsCloudCovering(); });
    ui.Wait(1);
  }
  ui.Save("MainUI_Years");
  ui.Tap(UIDefines::MainUI, "btnp账本");
  ui.Save("YearLedgerUI_Years");
}

SHOT(YearLedgerUI) {
  const PlayingWorld world(ui, {.slot = 1});
  ui.Tap(UIDefines::MainUI, "btnp账本");
  ui.Save("YearLedgerUI");
}

SHOT(TurnCloudUI) {
  const PlayingWorld world(ui, {.slot = 1});
  UIManager::Instance().GetUI<TurnCloudUI>()->PlayTurnAnimation();
  ui.Save("TurnCloudUI", 1.0f);
}

}  // namespace qelmara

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

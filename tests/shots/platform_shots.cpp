/*
 * Shoots the login panel over the main menu, and the placard both as it opens and after its watch
 * time has run.
 */
#include "shots/shot.h"
#include "ui/screens/platform/ad_placard.h"
#include "ui/screens/platform/tap_tap_login_panel.h"

namespace qelmara {

SHOT(LoginPanel) {
  ui.Open<MainMenuUI>();
  TapTapLoginPanel::Instance().SetShown(true);
}

SHOT(AdPlacard) {
  AdPlacard::Instance().Show({});
  ui.Save("AdPlacard");
  ui.Wait(AdPlacard::kWatchSeconds);
  ui.Save("AdPlacard_Watched");
}

}  // namespace qelmara

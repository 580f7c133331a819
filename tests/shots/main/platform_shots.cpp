#include "platform/tap_tap_engine.h"
#include "platform/tap_tap_leaderboard_service.h"
#include "shots/shot.h"
#include "support/ui/playing_world.h"
#include "ui/screens/main/leaderboards/rank_main_ui.h"
#include "ui/screens/platform/ad_placard.h"
#include "ui/screens/platform/tap_tap_login_panel.h"

namespace qelmara {

SHOT(LoginPanel) {
  ui.Open<MainMenuUI>();
  TapTapLoginPanel::Instance().SetShown(true);
}

// A limit reached in the middle of play holds the game behind the panel.
SHOT(LoginPanel_InPlay) {
  const PlayingWorld world(ui);
  TapTapLoginPanel::Instance().SetShown(true);
  ui.Save("LoginPanel_InPlay");
}

SHOT(AdPlacard) {
  const PlayingWorld world(ui);
  AdPlacard::Instance().Show({});
  ui.Save("AdPlacard");
  ui.Wait(AdPlacard::kWatchSeconds);
  ui.Save("AdPlacard_Watched");
}

// The copper box's plus offers the exchange; with too few yuanbao for it, an advertisement follows.
SHOT(CopperExchange) {
  const PlayingWorld world(ui);
  ui.Tap(UIDefines::MainUI, "btnp新增货币", 0);
  ui.Save("CopperExchange");
  ui.TapText("确定");
  ui.Save("CopperExchange_ShortOfYuanbao");
}

SHOT(RankMainUI) {
  TapTapEngine::Instance().StartLogin();
  ui.WaitUntil([] { return TapTapEngine::Instance().isLoggedIn(); });
  const auto submitted =
      TapTapLeaderboardService::Instance().SubmitScores({{"longest_heritage", 12}, {"leader_rites", 40}});
  ui.WaitUntil([&] { return submitted.isDone(); });
  ui.Open<RankMainUI>();
}

}  // namespace qelmara

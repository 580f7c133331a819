/*
 * Takes pictures of the screens that come before play, the splash, the main menu and the loading
 * page, without starting a world.
 */
#include "core/notify/notify_manager.h"
#include "shots/shot.h"
#include "ui/screens/main/front_end/loading_ui.h"

namespace qelmara {
namespace {

struct HalfLoaded : ILoadData {
  // A fixed value, so the bar stands still at 60 percent for the picture.
  float loadProgress() const override { return 0.6f; }
  std::string loadText() const override { return "正在加载存档数据..."; }
};

}  // namespace

SHOT(StudioSplashUI) { ui.Open<StudioSplashUI>(); }

SHOT(MainMenuUI) {
  ui.Open<MainMenuUI>();
  ui.Save("MainMenuUI");
  ui.TapText("公告");
  ui.Save("NotifyUI_Announcement");
  ui.TapText("确定");
  ui.TapText("鸣谢");
  ui.Save("CreditsUI");
}

SHOT(LoadingUI) { ui.Open<LoadingUI>({std::make_shared<HalfLoaded>()}); }

}  // namespace qelmara

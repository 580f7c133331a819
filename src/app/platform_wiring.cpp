/*
 * Ties the local platform to the window and the screens: advertisements get a placard to show and
 * follow the window's focus and pause, the privacy check can quit or open a page, and the login
 * panel is attached. It asks for the current host, so the window must have been made first.
 */
#include "app/platform_wiring.h"

#include <array>

#include "app/rules/local_platform.h"
#include "engine/host.h"
#include "gameplay/progress/commercialization_mgr.h"
#include "platform/privacy_config_engine.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/platform/ad_placard.h"
#include "ui/screens/platform/tap_tap_login_panel.h"

namespace qelmara {
namespace {

// The main screen with nothing over it but the overlays that come and go by themselves.
bool IsMainUiIdle() {
  // The main screen is in the list too, or it would itself count as a screen in the way.
  static constexpr std::array kOverlays{UIDefines::MainUI, UIDefines::TipsUI, UIDefines::ToastUI, UIDefines::MoneyFlyUI,
                                        UIDefines::NotifyUI};
  const UIManager& screens = UIManager::Instance();
  return screens.IsUIShow(UIDefines::MainUI) && !screens.IsUIShow(UIDefines::TurnCloudUI) &&
         !screens.HasShownRootUiExcept(kOverlays);
}

}  // namespace

void WirePlatform() {
  LocalPlatform& platform = LocalPlatform::Instance();
  platform.PlugIn();
  platform.adNetwork.showPlacard = [](IRewardVideo::Events events) { AdPlacard::Instance().Show(std::move(events)); };
  // An advertisement's deadlines count only while the game is in front.
  engine::Host& host = engine::Host::Current();
  // Detached, as no subscription is kept here. The handlers capture nothing and look the platform
  // up on each call, so they hold no reference that could dangle.
  host.onFocusChanged.Connect([](bool focused) { LocalPlatform::Instance().adAdapter.SetAppFocused(focused); })
      .Detach();
  host.onPauseChanged.Connect([](bool paused) { LocalPlatform::Instance().adAdapter.SetAppPaused(paused); }).Detach();
  PrivacyConfigEngine::Instance().SetHost({
      .quitGame = [] { engine::Host::Current().Quit(); },
      .openUrl = [](const std::string& url) { return engine::OpenUrl(url); },
  });
  TapTapLoginPanel::Instance().Attach();
  CommercializationMgr::Instance().SetIsMainUiIdle(IsMainUiIdle);
}

}  // namespace qelmara

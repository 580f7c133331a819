/*
 * Drives the game from its launch through consent and login, and through a login lost in the
 * middle of play. StartTheGame enters by GameLaunch, and the tests then wait for words on screen:
 * the consent, the login panel, and at last gameStarted. A second start differs only in the stored
 * consent and the cached account, which RememberAFirstStart must put in place before the launch.
 * The parameterized test takes the login away during play and checks that the map and buttons stay
 * out of reach until it returns.
 */
#include "app/game_launch.h"
#include "app/rules/local_platform.h"
#include "core/preferences.h"
#include "core/turn/game_turn_manager.h"
#include "engine/world/camera.h"
#include "platform/privacy_config_engine.h"
#include "platform/tap_tap_engine.h"
#include "support/compliance_limit.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/screens/main/front_end/setting_ui.h"
#include "ui/screens/platform/tap_tap_login_panel.h"

namespace qelmara {
namespace {

constexpr Vec2 kOverTheMap{540, 300};

class LoginTest : public ScreenTest {
 protected:
  // The login panel, with whichever of its words the moment calls for.
  bool PanelIsUp() { return Sees("请登录后进入游戏") || Sees("游戏已暂停，登录后从原处继续") || Sees("正在登录…"); }
  // As a second start finds it: consent given and an account cached on the device.
  static void RememberAFirstStart() {
    Preferences::Instance().SetInt(PrivacyConfigEngine::PRIVACY_AGREE_KEY, 1);
    const auto answer = LocalPlatform::Instance().account.Login("public_profile");
  }

  void StartTheGame() { GameLaunch::Instance().OnCreated(); }
};

TEST_F(LoginTest, FirstStartAsksForConsentAndThenALogin) {
  StartTheGame();
  WaitUntil([this] { return Sees("同意并继续"); });
  EXPECT_FALSE(TapTapEngine::Instance().isLogining()) << "nothing of the platform starts before consent";

  TapText("同意并继续");
  // The panel also counts as up while a login runs, so the wait asks for its resting words and for
  // no login in progress.
  WaitUntil([this] { return PanelIsUp() && Sees("请登录后进入游戏") && !TapTapEngine::Instance().isLogining(); });
  EXPECT_FALSE(GameLaunch::Instance().gameStarted());

  TapText("TapTap 登录");
  WaitUntil([] { return GameLaunch::Instance().gameStarted(); });
  EXPECT_FALSE(PanelIsUp());
  EXPECT_TRUE(TapTapEngine::Instance().isLoggedIn());
}

// A build without a policy page says so, and the question comes back for the player to answer.
TEST_F(LoginTest, TheConsentsLinkWithoutAPageSaysSoAndKeepsTheQuestion) {
  StartTheGame();
  WaitUntil([this] { return Sees("查看链接"); });
  TapText("查看链接");
  WaitUntil([this] { return Sees(PrivacyConfigEngine::PolicyUnavailableTip); });
  TapText("确定");
  WaitUntil([this] { return Sees("同意并继续"); });
  // Reading about the policy is no answer: the stored value is still 0 until the player agrees.
  EXPECT_EQ(Preferences::Instance().GetInt(PrivacyConfigEngine::PRIVACY_AGREE_KEY), 0);
  TapText("同意并继续");
  WaitUntil([this] { return PanelIsUp(); });
}

TEST_F(LoginTest, SecondStartIsSilent) {
  RememberAFirstStart();
  StartTheGame();
  // The condition is checked throughout the wait, so a question that shows only briefly is caught
  // too. The login button's words are let pass while a login is running, and throwing ends the
  // test at once.
  WaitUntil([this] {
    if (Sees("同意并继续") || (Sees("TapTap 登录") && !TapTapEngine::Instance().isLogining()))
      throw std::runtime_error("the second start asked the player");
    return GameLaunch::Instance().gameStarted();
  });
  EXPECT_TRUE(TapTapEngine::Instance().isLoggedIn());
  EXPECT_FALSE(PanelIsUp());
}

TEST_F(LoginTest, QuittingAtTheConsentStoresNothing) {
  StartTheGame();
  WaitUntil([this] { return Sees("退出游戏"); });
  TapText("退出游戏");
  EXPECT_EQ(Preferences::Instance().GetInt(PrivacyConfigEngine::PRIVACY_AGREE_KEY), 0);
  EXPECT_FALSE(TapTapEngine::Instance().isLogining());
}

// A limit reached in the middle of play, or the player leaving the account, holds the game where it is until the
// account passes again.
class RefusalDuringPlayTest : public LoginTest, public testing::WithParamInterface<int> {};

TEST_P(RefusalDuringPlayTest, HoldsTheGameUntilTheAccountPassesAgain) {
  RememberAFirstStart();
  StartTheGame();
  WaitUntil([] { return GameLaunch::Instance().gameStarted(); });
  UIManager::Instance().CloseAll();
  const PlayingWorld world(*this);
  const int year = CurrentTurn();

  ReachComplianceLimit(GetParam());
  Step(2);
  ASSERT_TRUE(PanelIsUp());
  EXPECT_FALSE(TapTapEngine::Instance().isLoggedIn());
  // Some limits bring a notice of their own, which is confirmed before the panel's words are
  // checked.
  if (Sees("确定")) TapText("确定");
  EXPECT_TRUE(Sees("游戏已暂停，登录后从原处继续"));
  const engine::Camera& camera = engine::Camera::Main();
  // A copy of the value, while camera is a reference and so shows later changes.
  const float zoom = camera.orthographicSize();
  Wheel(kOverTheMap, -3);
  Wait(1);
  EXPECT_EQ(camera.orthographicSize(), zoom) << "the wheel does not reach the map";
  EXPECT_THROW(Tap(UIDefines::MainUI, "btnp设置"), std::runtime_error) << "nor does a touch";

  TapText("TapTap 登录");
  WaitUntil([this] { return !PanelIsUp(); });
  EXPECT_TRUE(TapTapEngine::Instance().isLoggedIn());
  EXPECT_EQ(CurrentTurn(), year);
  // The same turn of the wheel as before the login. That it now changes the zoom shows that the
  // panel was what held it back.
  Wheel(kOverTheMap, -3);
  Wait(1);
  EXPECT_NE(camera.orthographicSize(), zoom);
  Tap(UIDefines::MainUI, "btnp设置");
  EXPECT_TRUE(IsShown<SettingUI>());
}

// Each value is passed to ReachComplianceLimit in a run of its own, and all of them must end in
// the same pause and return.
INSTANTIATE_TEST_SUITE_P(LoginTest, RefusalDuringPlayTest, testing::Values(1000, 1050, 1100, 1200));

}  // namespace
}  // namespace qelmara

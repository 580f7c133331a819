/*
 * Checks in which order the UI manager calls the hooks of its screens, and how it handles dimming,
 * click blocks and failures. The fixture binds recorders to a few screen ids, and each recorder
 * adds its letter and the hook's name to one shared string. Show() and Close() pass the request
 * on, step a frame so that loading can finish, and return what was recorded since the last read.
 * The tests compare whole strings, so a missing, extra or misplaced hook fails them.
 */
#include "support/recorders/log_capture.h"
#include "support/ui/screen_test.h"
#include "ui/framework/ui_configs.h"
#include "ui/framework/ui_engine.h"
#include "views/sample_screen_ui_view.h"

namespace qelmara {
namespace {

// These are ids of real screens. The bindings below say nothing of nodes or hosts, so those
// relations come with the id, and another id could change the expected hooks.
constexpr UIDefines kMenu = UIDefines::MainMenuUI;
constexpr UIDefines kMain = UIDefines::MainUI;
constexpr UIDefines kPanelA = UIDefines::RoleUI;
constexpr UIDefines kPanelB = UIDefines::ItemUI;
constexpr UIDefines kHost = UIDefines::SummaryMainUI;
constexpr UIDefines kTabX = UIDefines::SummaryFamilyUI;
constexpr UIDefines kTabY = UIDefines::SummaryMarketUI;

struct PingEvent {};

// Lives outside the fixture because the manager creates the recorders, which have no way to reach
// the test.
std::string hooks;

// Writes each hook as "<letter>.<hook> ".
template <char kLetter>
class Recorder : public UICtrl {
  void Note(std::string_view hook) { hooks += fmt::format("{}.{} ", kLetter, hook); }
  void OnInit() override {
    Note("Init");
    // Subscribed once in OnInit, so a Ping in the record tells whether a screen still hears events
    // in its present state.
    Listen<PingEvent>([this](const PingEvent&) { Note("Ping"); });
  }
  void OnEnable() override { Note("Enable"); }
  void OnShow() override { Note("Show"); }
  void OnPause() override { Note("Pause"); }
  void OnResume() override { Note("Resume"); }
  void OnDisable() override { Note("Disable"); }
  void OnClose() override { Note("Close"); }
};

class UIManagerTest : public ScreenTest {
 protected:
  UIManagerTest() {
    UIConfigs::Bind<Recorder<'m'>, UIView>(kMenu, "Assets/ABs/UI/Tests/SampleRootUI.qml");
    UIConfigs::Bind<Recorder<'g'>, UIView>(kMain, "Assets/ABs/UI/Tests/SampleRootUI.qml");
    UIConfigs::Bind<Recorder<'a'>, SampleScreenUIView>(kPanelA, "Assets/ABs/UI/Tests/SampleScreenUI.qml");
    UIConfigs::Bind<Recorder<'b'>, SampleScreenUIView>(kPanelB, "Assets/ABs/UI/Tests/SampleScreenUI.qml");
    UIConfigs::Bind<Recorder<'h'>, UIView>(kHost, "Assets/ABs/UI/Tests/SampleHostUI.qml");
    // Tabs have no layout path of their own here, as they are built together with their host.
    UIConfigs::Bind<Recorder<'x'>, UIView>(kTabX);
    UIConfigs::Bind<Recorder<'y'>, UIView>(kTabY);
  }

  std::string Hooks() {
    Step();
    // Hands over the record and leaves it empty, so each read covers only what happened since the
    // one before.
    return std::exchange(hooks, {});
  }
  std::string Show(UIDefines screen) {
    ui.Show(screen);
    return Hooks();
  }
  std::string Close(UIDefines screen) {
    ui.Close(screen);
    return Hooks();
  }
  ButtonPro& ActionOf(UIDefines screen) { return dynamic_cast<ButtonPro&>(Find(screen, "btnpAction")); }

  UIManager& ui = UIManager::Instance();
};

TEST_F(UIManagerTest, ScreensOfOneNodePauseAndResumeEachOther) {
  EXPECT_EQ(Show(kMain), "g.Init g.Enable g.Show ");
  EXPECT_EQ(Show(kPanelA), "a.Init a.Enable a.Show g.Pause ");
  EXPECT_EQ(Show(kPanelB), "b.Init b.Enable b.Show a.Pause ");
  // Showing an open screen again brings it to the front: it gets Show without a second Init or
  // Enable, and the one it covers is paused.
  EXPECT_EQ(Show(kPanelA), "a.Show b.Pause ");
  EXPECT_EQ(Close(kPanelA), "a.Disable a.Close b.Resume ");
  EXPECT_EQ(Close(kPanelB), "b.Disable b.Close g.Resume ");
}

TEST_F(UIManagerTest, AnExclusiveCoverHidesAndSilencesAScreen) {
  Show(kMenu);
  EXPECT_EQ(Show(kMain), "g.Init g.Enable g.Show m.Disable m.Pause ");
  Publish(PingEvent{});
  // Closing the covered menu does nothing. The Ping comes from the publish above and reached only
  // the uncovered screen, and the menu is still there to resume afterwards.
  EXPECT_EQ(Close(kMenu), "g.Ping ");
  EXPECT_EQ(Close(kMain), "g.Disable g.Close m.Enable m.Resume ");
}

TEST_F(UIManagerTest, CloseAllClosesHiddenScreensToo) {
  Show(kMenu);
  Show(kMain);
  ui.CloseAll();
  // The menu was disabled when it was covered, so it gets Close alone.
  EXPECT_EQ(Hooks(), "m.Close g.Disable g.Close ");
  EXPECT_FALSE(ui.IsUIOpenInStack(kMenu));
}

TEST_F(UIManagerTest, ATabOpensAndClosesItsHost) {
  // The host builds both of its tabs but enables only the one asked for. Closing that tab takes
  // the host with it.
  EXPECT_EQ(Show(kTabY), "h.Init x.Init y.Init h.Enable h.Show y.Enable y.Show ");
  EXPECT_EQ(Close(kTabY), "y.Disable y.Close h.Disable h.Close ");
}

TEST_F(UIManagerTest, ClosingWhileLoadingBuildsButDoesNotShow) {
  ui.Show(kPanelA);
  EXPECT_TRUE(ui.HasLoadingRootUiExcept({}));
  // The load runs to its end, so Init is called, but the close that came first keeps the screen
  // from being enabled.
  EXPECT_EQ(Close(kPanelA), "a.Init ");
  ui.Show(kPanelB);
  ui.Close(kPanelB);
  // The last request wins: a Show after the Close, still within the load, gives one full opening.
  EXPECT_EQ(Show(kPanelB), "b.Init b.Enable b.Show ");
}

TEST_F(UIManagerTest, TheDimmingLiesUnderTheNewestScreenAndBlocksTheOthers) {
  const engine::Node& dimming = UIEngine::Instance().blackBg();
  for (const UIDefines screen : {kMain, kPanelA, kPanelB}) Show(screen);
  // One place below the newest screen, so that screen stays free while older ones are covered and
  // a tap on them throws.
  EXPECT_EQ(dimming.siblingIndex() + 1, ui.GetUI(kPanelB)->gameObject().siblingIndex());
  EXPECT_THROW(Tap(kPanelA, "btnpAction"), std::runtime_error);
  Close(kPanelB);
  EXPECT_EQ(dimming.siblingIndex() + 1, ui.GetUI(kPanelA)->gameObject().siblingIndex());
  Close(kPanelA);
  EXPECT_FALSE(dimming.activeSelf());
}

TEST_F(UIManagerTest, ClickBlocksAreCounted) {
  Show(kPanelA);
  UIEngine& scene = UIEngine::Instance();
  // There is no block to lift yet, so this call must not count. Two blocks less one leave 1, and
  // the tap fails; had the count gone to -1 here, it would be 0 by then and the tap would pass.
  scene.EnableUIClick();
  scene.DisableUIClick();
  scene.DisableUIClick();
  scene.EnableUIClick();
  EXPECT_THROW(Tap(ActionOf(kPanelA)), std::runtime_error);
  scene.EnableUIClick();
  Tap(ActionOf(kPanelA));
}

TEST_F(UIManagerTest, AButtonMayReopenAndRebindItsOwnDialog) {
  Show(kPanelA);
  // A string of 100 characters does not fit inside the string object, so the handler owns memory
  // of its own. Reading it after the handler has been replaced works only if the button keeps a
  // running handler alive.
  ActionOf(kPanelA).OnClick([this, kept = std::string(100, 'k')] {
    ui.Close(kPanelA);
    ui.Show(kPanelA);
    ActionOf(kPanelA).OnClick(nullptr);
    hooks += kept.back();
  });
  Tap(ActionOf(kPanelA));
  // There is no Init, because the closed screen is kept and opened again, within the click itself.
  EXPECT_EQ(Hooks(), "a.Disable a.Close a.Enable a.Show k");
}

TEST_F(UIManagerTest, FailuresAreLoggedAndLeaveTheGameUsable) {
  const LogCapture log;
  UIConfigs::Bind<Recorder<'b'>, UIView>(kPanelB, "Assets/ABs/UI/Tests/Missing.qml");
  EXPECT_EQ(Show(kPanelB), "");
  EXPECT_TRUE(log.Has("[UICtrl] UI 资源加载失败: ItemUI"));
  // Names must match in case, and text made of digits is taken as an id: 116 opens a screen, while
  // 142 has no entry.
  EXPECT_EQ(ui.Show("roleui"), nullptr);
  EXPECT_TRUE(log.Has("[UIManager] Invalid UI name: roleui"));
  EXPECT_EQ(ui.Show("142"), nullptr);
  EXPECT_TRUE(log.Has("[UIManager] UI config not found: 142"));
  ui.Show("116");
  EXPECT_TRUE(ui.IsUIOpenInStack(kPanelA));

  // Every screen is listed from the start; one not written yet says so and opens nothing.
  EXPECT_EQ(UIConfigs::All().size(), 141);
  for (const UIConfigData& unbuilt : UIConfigs::All()) {
    // The first screen without a controller stands for the others, and the loop ends there.
    if (unbuilt.uiCtrl != nullptr) continue;
    EXPECT_EQ(ui.Show(unbuilt.define), nullptr);
    EXPECT_TRUE(log.Has(fmt::format("[Unbuilt] {}", unbuilt.name)));
    break;
  }
  // Panel A was opened by its number above and its hooks were not read then, so they come first.
  EXPECT_EQ(Show(kMain), "a.Init a.Enable a.Show g.Init g.Enable g.Show a.Pause ");
}

}  // namespace
}  // namespace qelmara

/*
 * Checks single widgets on a sample layout: how buttons take taps, how a container and a pool
 * reuse boxes, how a texture loads and what a missing sprite gives. The fixture shows the layout
 * and counts the clicks of one button, without starting the game.
 */
#include "support/recorders/log_capture.h"
#include "support/ui/sample_layout.h"
#include "support/ui/screen_test.h"
#include "ui/framework/atlas/atlas_engine.h"
#include "ui/framework/boxes/ui_box_pool.h"
#include "views/sample_widgets_box_view.h"

namespace qelmara {
namespace {

class UIWidgetsTest : public ScreenTest {
 protected:
  UIWidgetsTest() {
    button.OnClick([this] { ++clicks; });
    Step();
  }

  std::unique_ptr<SampleWidgetsBoxView> view = ShowSampleLayout<SampleWidgetsBoxView>("SampleWidgetsBox");
  // Refers into the view, so it has to be declared after it: members are built in the order they
  // are written.
  ButtonPro& button = view->goFirst.root;
  int clicks = 0;
};

TEST_F(UIWidgetsTest, AHeldTapIsStillOneClick) {
  for (const float seconds : {0.4f, 1.2f}) TapAt(button.screenPosition(), seconds);
  EXPECT_EQ(clicks, 2);
}

TEST_F(UIWidgetsTest, AGreyButtonClicksAndADisabledOneDoesNot) {
  button.SetGray(true);
  Tap(button);
  button.SetInteractable(false);
  Tap(button);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIWidgetsTest, APassingButtonClicksBeforeTheOneBeneath) {
  // Starts at -1, so a handler that never ran is not mistaken for one that saw 0 clicks.
  int clicksSeen = -1;
  view->btnpOverlay.SetActive(true);
  view->btnpOverlay.OnClick([&] { clicksSeen = clicks; });
  TapAt(button.screenPosition());
  EXPECT_EQ(clicksSeen, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIWidgetsTest, AContainerReusesItsBoxes) {
  // Counts the boxes newly made in one render. Rendering 2, 1 and then 3 boxes makes 2, 0 and 1,
  // as the second box is only hidden in between.
  const auto firstUses = [&](int count) {
    int uses = 0;
    view->goKeys.StartRender();
    for (int i = 0; i < count; ++i) view->goKeys.Render([&](auto&, bool isFirstUse) { uses += isFirstUse; });
    view->goKeys.EndRender();
    return uses;
  };
  EXPECT_EQ(firstUses(2), 2);
  EXPECT_EQ(firstUses(1), 0);
  EXPECT_FALSE(view->goKeys[1].root.activeSelf());
  EXPECT_EQ(firstUses(3), 1);
  EXPECT_THROW(view->goKeys[3], std::out_of_range);
}

TEST_F(UIWidgetsTest, APoolDestroysWhatItCannotKeep) {
  UIBoxPool<KeyBoxView> pool(view->goKeys.seed());
  std::vector<std::shared_ptr<KeyBoxView>> boxes(129);
  for (auto& box : boxes) box = pool.Get();
  // These references turn false once their node is destroyed, which happens by the next step.
  const engine::NodeRef<> first = &boxes.front()->root, last = &boxes.back()->root;
  for (const auto& box : boxes) pool.Release(box);
  Step();
  EXPECT_FALSE(last);
  // The box released first is the first handed out again, and it is active.
  EXPECT_EQ(&pool.Get()->root, first.get());
  EXPECT_TRUE(first->activeSelf());
}

TEST_F(UIWidgetsTest, OnlyTheLatestTextureIsLoadedAndAFailureIsNotRetried) {
  const LogCapture log;
  view->tex.Load("Assets/ABs/first.png");
  view->tex.Load("Assets/ABs/second.png");
  Step();
  view->tex.Load("Assets/ABs/second.png");
  Step();
  EXPECT_THAT(log.errors, testing::ElementsAre("[TextureLoader] 加载失败: Assets/ABs/second.png"));
}

TEST_F(UIWidgetsTest, AnIdWithoutARowHasNoSprite) {
  // The sprites are looked up in a launched game, which this fixture does not set up by itself.
  Launch();
  EXPECT_FALSE(AtlasEngine::Instance().GetItemSprite(-5));
  EXPECT_FALSE(AtlasEngine::Instance().GetBuildTileSprite(-5));
}

}  // namespace
}  // namespace qelmara

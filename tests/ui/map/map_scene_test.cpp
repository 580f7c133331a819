/*
 * Drives the map scene with simulated taps, drags, wheel turns and pinches, then checks what is
 * drawn, which state the map is in and where the camera comes to rest. The fixture lays out a
 * world with one field, draws it and enters the Normal state before each test. Input is followed
 * by stepped frames, because the state controller is updated from the frame clock.
 */
#include "ui/map/map_scene.h"

#include "base/routines/frame_clock.h"
#include "core/event_manager.h"
#include "engine/input/simulated_input.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/map/state/map_state_controller.h"
#include "gameplay/map/tile_map_controller.h"
#include "support/recorders/log_capture.h"
#include "support/recorders/notify_recorder.h"
#include "support/ui/map_points.h"
#include "support/ui/screen_test.h"
#include "support/worlds/test_map.h"
#include "ui/framework/ui_engine.h"
#include "ui/map/map_normal_click_event.h"

namespace qelmara {
namespace {

using namespace test_map;

constexpr Cell kOtherPlot{3, 3};
constexpr Vec2 kMiddle{540, 960};

class MapSceneTest : public ScreenTest {
 protected:
  MapSceneTest() {
    UIEngine::Instance().gameStartBg().SetActive(false);
    // The river belongs to the clan too: the bridge test expects placing to begin there.
    for (const Cell cell : {kPlot, kOtherPlot, kRiver}) clan.AddPos(cell);
    Put(kField, kPlot);
    MapDrawer::DrawAll();
    states.ChangeState2Normal();
    Step();
  }

  void TapCell(Cell cell, float holdSeconds = 0) {
    TapAt(ScreenPointOf(cell), holdSeconds);
    Wait(0.5f);
  }
  bool IsDrawn(Cell cell) const { return scene.TryGetBuildTileAt(cell) != nullptr; }

  // Declared before the scene, so the test world exists when the scene is constructed.
  Family& clan = test_map::SetUp();
  MapScene scene;
  MapStateController& states = MapStateController::Instance();
  engine::Camera& camera = engine::Camera::Main();
  NotifyRecorder notify;
  // Declared last and so destroyed first, ahead of the scene and the recorder.
  Subscription tick = FrameClock::OnUpdate([this] { states.Update(); });
};

TEST_F(MapSceneTest, ATapOpensAHoldDoesNothingAndALongPressLifts) {
  int clicks = 0;
  const auto count = Subscribe<MapNormalClickEvent>([&](const auto&) { ++clicks; });
  TapCell(kOtherPlot);
  TapCell(kPlot, 0.5f);
  // As long a press as the one that lifts the field below, yet the home cell stays put.
  TapCell(kHome, 0.9f);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(states.GetCurMapState(), MapState::Normal);

  ASSERT_TRUE(MapProtocol::AddBuild(clan.familyId(), kOtherPlot, kFarm, false));
  TapCell(kOtherPlot);
  ASSERT_TRUE(notify.notify);
  EXPECT_EQ(notify.notify->content, "拥有者:" + clan.fullName() + " 剩余完成回合：2");

  TapCell(kPlot, 0.9f);
  EXPECT_EQ(states.GetCurMapState(), MapState::Editor);
  EXPECT_FALSE(IsDrawn(kPlot));
  // Leaving the editor without placing puts the field back on its old cell.
  states.ChangeState2Normal();
  EXPECT_TRUE(IsDrawn(kPlot));
}

TEST_F(MapSceneTest, ALiftedFieldIsMovedMirroredStoredAndDemolished) {
  TapCell(kPlot, 0.9f);
  TapCell(kRiver);
  EXPECT_FALSE(PlacingMarkerIsGreen(host().Capture(), kRiver));
  states.EditorPlace();
  EXPECT_EQ(notify.lastTip(), "该地块地形不平整，无法放置建筑");

  // The refused placing keeps the field lifted, so another tap can still move it.
  TapCell(kOtherPlot);
  scene.layoutRender().SwitchFlipX();
  states.EditorPlace();
  ASSERT_TRUE(IsDrawn(kOtherPlot));
  EXPECT_TRUE(scene.TryGetBuildTileAt(kOtherPlot)->mirrored);
  EXPECT_FALSE(IsDrawn(kPlot));

  TapCell(kOtherPlot);
  states.EditorStore();
  EXPECT_EQ(BuildManager::Instance().GetStoredBuildCount(kField), 1);

  ASSERT_TRUE(MapProtocol::AddBuild(clan.familyId(), kPlot, kField, false));
  TapCell(kPlot);
  states.EditorDelete();
  notify.Press("确定");
  EXPECT_FALSE(BuildManager::Instance().ExistBuild(kPlot));
  EXPECT_FALSE(scene.layoutRender().isActive());
}

TEST_F(MapSceneTest, ABridgeStartsOnOwnWaterAndFollowsTaps) {
  states.ChangeState2Place(kBridge, 0);
  // A second request while the bridge is being placed changes nothing: the bridge stays current.
  states.ChangeState2Place(kField, 0);
  Wait(0.5f);
  EXPECT_EQ(scene.layoutRender().curBuildId(), kBridge);
  EXPECT_EQ(scene.layoutRender().curPos(), kRiver);
  EXPECT_TRUE(PlacingMarkerIsGreen(host().Capture(), kRiver));
  EXPECT_FLOAT_EQ(camera.orthographicSize(), 3);

  TapCell(kHome);
  // The building follows the tap even to a cell where it cannot stand; only the marker tells.
  EXPECT_EQ(scene.layoutRender().curPos(), kHome);
  EXPECT_FALSE(PlacingMarkerIsGreen(host().Capture(), kHome));
}

TEST_F(MapSceneTest, ABuildingWithoutArtForItsLevelIsLoggedAndTheRestAreDrawn) {
  LogCapture log;
  Put(kFarm, kOtherPlot, 99);
  Put(kBridge, kRiver);
  MapDrawer::DrawAll();
  EXPECT_EQ(log.errors.size(), 1);
  EXPECT_FALSE(IsDrawn(kOtherPlot));
  EXPECT_TRUE(IsDrawn(kRiver));
}

TEST_F(MapSceneTest, TheCameraFollowsTheFingerAndStaysInBounds) {
  CameraMovementX& movement = scene.cameraMovement();
  movement.UpdateBound({0, 20}, {20, 0});
  // Zoom 2 is below the lower limit and is held at 3.
  movement.SetCameraPositionAndZoom({10, 10}, 2);
  EXPECT_FLOAT_EQ(camera.orthographicSize(), 3);
  Drag(kMiddle, kMiddle + Vec2{15, 0});
  EXPECT_FLOAT_EQ(camera.position().x, 10);
  // Size 3 is half the view's height, so 960 pixels span 3 units and 320 span one. The map follows
  // the finger, which takes the camera the other way, from 10 to 9.
  Drag(kMiddle, kMiddle + Vec2{320, 0}, 16);
  Wait(1);
  EXPECT_NEAR(camera.position().x, 9, 0.1f);

  for (int i = 0; i < 8; ++i) Drag({100, 100}, {1000, 1800});
  // Zooming out to the limit of 5 widens the view at the corner, so the camera must shift inwards
  // to keep its edges at 0.
  Wheel(kMiddle, 40);
  Wait(1);
  EXPECT_NEAR(camera.orthographicSize(), 5, 0.02f);
  EXPECT_NEAR(camera.visibleArea().x, 0, 0.001f);
  EXPECT_NEAR(camera.visibleArea().y, 0, 0.001f);

  // The fingers go from 200 to 1200 pixels apart. Scaling by that ratio would run into the limit
  // of 3, but the size drops only from 5 to 4.
  for (const auto& [phase, spread] :
       {std::pair{engine::TouchPhase::Began, 100.0f}, {engine::TouchPhase::Moved, 600.0f}}) {
    engine::SimulatedInput::Finger(1, phase, kMiddle + Vec2{0, spread});
    engine::SimulatedInput::Finger(2, phase, kMiddle - Vec2{0, spread});
    Step(2);
  }
  Wait(1);
  EXPECT_NEAR(camera.orthographicSize(), 4, 0.02f);
}

TEST_F(MapSceneTest, ANewMoveDropsTheOldOnesCompletion) {
  std::string done;
  scene.cameraMovement().FocusOn({1, 1}, [&] { done += "first"; });
  scene.cameraMovement().FocusOn({3, 3}, [&] { done += "second"; });
  Wait(1);
  // Appending would show "firstsecond" if both completions ran.
  EXPECT_EQ(done, "second");
}

}  // namespace
}  // namespace qelmara

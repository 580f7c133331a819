#include <algorithm>
#include <initializer_list>

#include "base/routines/frame_clock.h"
#include "config/tables/tb_family_influence.h"
#include "core/text/emoji_helper.h"
#include "engine/screen.h"
#include "engine/world/camera.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/map/scenic_chests/scenic_chest_manager.h"
#include "gameplay/map/state/map_state_controller.h"
#include "messages/estate/scenic_chest.h"
#include "messages/save/main.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"
#include "support/ui/build_palette_boxes.h"
#include "support/ui/map_points.h"
#include "support/ui/screen_test.h"
#include "support/worlds/test_map.h"
#include "ui/framework/ui_engine.h"
#include "ui/map/camera/camera_movement_x.h"
#include "ui/map/map_scene.h"
#include "ui/map/tile_map_utils.h"
#include "ui/screens/estate_economy/buildings/build_main_ui.h"
#include "ui/screens/estate_economy/map_edit/map_editor_ui.h"
#include "ui/screens/estate_economy/map_edit/map_land_buy_box.h"
#include "views/build_building_box_view.h"
#include "views/map_chest_box_view.h"
#include "views/map_editor_ui_view.h"

namespace qelmara {
namespace {

using namespace test_map;

constexpr Cell kEast{4, 5};  // A ring-1 neighbour of home, like kPlot and kRiver.
constexpr Cell kFar{2, 4};   // Ring 2.

// The player's estate on the small map, edited only by taps on the map, the palette and the overlay.
class MapEditingTest : public ScreenTest {
 protected:
  MapEditingTest() {
    UIEngine::Instance().gameStartBg().SetActive(false);
    MapDrawer::DrawAll();
    states.ChangeState2Normal();
    Step();
  }

  MapEditorUI& overlay() { return *UIManager::Instance().GetUI<MapEditorUI>(); }
  BuildBuildingBoxView& PaletteEntry(int buildId) { return *ShownPaletteBox(buildId); }

  void TapCell(Cell cell, float holdSeconds = 0) {
    TapAt(ScreenPointOf(cell), holdSeconds);
    Wait(0.5f);
  }
  void BuyByTap(Cell cell) {
    const auto price = overlay().TryGetBuyButtonRect(cell);
    ASSERT_TRUE(price) << "no price on " << cell.x << "," << cell.y;
    TapAt(price->center());
    notify.Press("确定");
    Step();
  }
  void PickInPalette(const char* tab, int buildId) {
    Open<BuildMainUI>();
    Tap(UIDefines::BuildMainUI, tab);
    Tap(PaletteEntry(buildId).btnp营造);
    Wait(0.5f);
  }
  void Place() {
    Tap(UIDefines::MapEditorUI, "btnp放置");
    Wait(0.5f);
  }
  const BuildBasic* BuildAt(Cell cell) const { return BuildManager::Instance().GetSurfaceBuild(cell); }
  // Chests of one quality on the given cells, numbered from 1.
  static void LoadChests(std::initializer_list<Cell> cells, int quality) {
    msg::GameMainData save;
    int uid = 1;
    for (const Cell cell : cells) {
      auto* chest = save.mutable_scenic_chest_module()->mutable_scenic_chest_info()->add_entity();
      chest->set_uid(uid++);
      chest->set_grid_x(cell.x);
      chest->set_grid_y(cell.y);
      chest->set_quality(quality);
    }
    ScenicChestManager::Instance().Load(save);
  }

  Family& clan = test_map::SetUp();
  MapScene scene;
  MapStateController& states = MapStateController::Instance();
  NotifyRecorder notify;
  Subscription tick = FrameClock::OnUpdate([this] { states.Update(); });
};

// The main screen's header, with the purse, lies over the top of the map: a price there is neither seen nor tapped.
TEST_F(MapEditingTest, APriceUnderTheHeaderCannotBeTapped) {
  states.ChangeState2BuildLane();
  Wait(0.5f);
  // Close in, then pan until the plot sits just under the top edge.
  const Vec2 plot = TileMapUtils::GetWorldPositionFromGrid(kPlot);
  scene.cameraMovement().UpdateBound({-100, 100}, {100, -100});
  scene.cameraMovement().MoveToPositionWithZoom(plot, 2.0f, 0);
  Step(2);
  const engine::Camera& camera = engine::Camera::Main();
  const Vec2 middle = camera.ScreenToWorldPoint({engine::Screen::kWidth / 2, engine::Screen::kHeight / 2});
  const Vec2 nearTop = camera.ScreenToWorldPoint({engine::Screen::kWidth / 2, engine::Screen::kHeight - 150});
  scene.cameraMovement().MoveToPositionWithZoom(plot + middle - nearTop, 2.0f, 0);
  Step(2);
  const auto price = overlay().TryGetBuyButtonRect(kPlot);
  ASSERT_TRUE(price);
  ASSERT_GT(price->center().y, engine::Screen::kHeight - 286);
  TapAt(price->center());
  Step();
  EXPECT_FALSE(notify.notify) << "the price under the header asked to buy";

  // Brought down into the open map, the same price buys the plot.
  scene.cameraMovement().MoveToPositionWithZoom(plot, 2.0f, 0);
  Step(2);
  BuyByTap(kPlot);
  EXPECT_TRUE(clan.ExistPos(kPlot));
}

// A cell for sale at the screen's side edge showed "200" for a price of 2200, its tag cut by the edge: a tag whose cell
// lies near either edge stays whole on the screen, and still buys its cell.
TEST_F(MapEditingTest, APriceAtTheScreensEdgeIsShownWhole) {
  states.ChangeState2BuildLane();
  Wait(0.5f);
  const Vec2 plot = TileMapUtils::GetWorldPositionFromGrid(kPlot);
  scene.cameraMovement().UpdateBound({-100, 100}, {100, -100});
  for (const float edge : {10.0f, engine::Screen::kWidth - 10}) {
    SCOPED_TRACE(edge);
    scene.cameraMovement().MoveToPositionWithZoom(plot, 2.0f, 0);
    Step(2);
    const engine::Camera& camera = engine::Camera::Main();
    const Vec2 middle = camera.ScreenToWorldPoint({engine::Screen::kWidth / 2, engine::Screen::kHeight / 2});
    const Vec2 atEdge = camera.ScreenToWorldPoint({edge, engine::Screen::kHeight / 2});
    scene.cameraMovement().MoveToPositionWithZoom(plot + middle - atEdge, 2.0f, 0);
    Step(2);
    ASSERT_NEAR(camera.WorldToScreenPoint(plot).x, edge, 1);
    const auto price = overlay().TryGetBuyButtonRect(kPlot);
    ASSERT_TRUE(price);
    EXPECT_GE(price->x, 0);
    EXPECT_LE(price->xMax(), engine::Screen::kWidth);
  }
  BuyByTap(kPlot);
  EXPECT_TRUE(clan.ExistPos(kPlot));
}

// At the farthest view a price pushed in from the screen's side would lie on its neighbour's in the row, so it hides
// until the map moves; but at the map's side the map moves no farther, and a price beside the family's own land hid
// for good. It hides only where the neighbour it is pushed towards is for sale too.
TEST_F(MapEditingTest, APricePushedInFromTheSideHidesOnlyForAPriceBesideIt) {
  states.ChangeState2BuildLane();
  Wait(0.5f);
  const Cell northWest = HexMetrics::GetNeighbor(kHome, HexDirection::NW);
  ASSERT_EQ(HexMetrics::GetNeighbor(northWest, HexDirection::E), HexMetrics::GetNeighbor(kHome, HexDirection::NE));
  ASSERT_EQ(HexMetrics::GetNeighbor(kPlot, HexDirection::E), kHome);
  scene.cameraMovement().UpdateBound({-100, 100}, {100, -100});
  const auto shownAtLeftEdge = [&](Cell cell) {
    const Vec2 point = TileMapUtils::GetWorldPositionFromGrid(cell);
    scene.cameraMovement().MoveToPositionWithZoom(point, CameraMovementX::maxZoomScale, 0);
    Step(2);
    const engine::Camera& camera = engine::Camera::Main();
    const Vec2 middle = camera.ScreenToWorldPoint({engine::Screen::kWidth / 2, engine::Screen::kHeight / 2});
    const Vec2 offLeft = camera.ScreenToWorldPoint({-40, engine::Screen::kHeight / 2});
    scene.cameraMovement().MoveToPositionWithZoom(point + middle - offLeft, CameraMovementX::maxZoomScale, 0);
    Step(2);
    const MapLandBuyBox* box = overlay().uiView().goMapLandBuyBox.Find(
        [cell](const MapLandBuyBox& each) { return each.gameObject().activeSelf() && each.buyPos == cell; });
    EXPECT_NE(box, nullptr);
    if (box == nullptr) return false;
    EXPECT_GE(box->btnp购买.screenRect().x, 0) << "whole on the screen";
    return box->root.alpha() > 0;
  };
  EXPECT_TRUE(shownAtLeftEdge(kPlot)) << "the family's seat beside it";
  EXPECT_FALSE(shownAtLeftEdge(northWest)) << "a cell for sale beside it";
}

// A player pressed the land button while the map showed a far market, and the estate's prices lay off screen: the view
// goes home, at the zoom it had.
TEST_F(MapEditingTest, BuyingLandOpensOnTheEstateAtTheSameZoom) {
  states.ChangeState2BuildLane();
  Wait(0.5f);
  BuyByTap(kPlot);
  Tap(UIDefines::MapEditorUI, "btnp完成");
  ASSERT_GT(clan.posList().size(), 1u);

  const engine::Camera& camera = engine::Camera::Main();
  const auto seen = [&] {
    return camera.ScreenToWorldPoint({engine::Screen::kWidth / 2, engine::Screen::kHeight / 2});
  };
  const Vec2 home = TileMapUtils::GetWorldPositionFromGrid(clan.centerPos());
  scene.cameraMovement().UpdateBound({-100, 100}, {100, -100});
  scene.cameraMovement().MoveToPositionWithZoom(home + Vec2{30, -20}, 4.5f, 0);
  Step(2);
  ASSERT_GT((seen() - home).length(), 10.0f);
  const float zoom = camera.orthographicSize();

  states.ChangeState2BuildLane();
  Wait(0.5f);
  EXPECT_LT((seen() - home).length(), 0.5f);
  EXPECT_FLOAT_EQ(camera.orthographicSize(), zoom);
}

// A grown clan's player, zoomed in on the house, saw no price anywhere and never found how to buy land: when no cell
// for sale would show at the zoom it had, the view widens as far as it goes.
TEST_F(MapEditingTest, BuyingLandWidensTheViewWhenNoCellForSaleWouldShow) {
  // All the land on sale round home but one cell two to its side is the clan's: that cell lies off a close view.
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const Cell cell{x, y};
      if (HexMetrics::GetDistance(kHome, cell) <= 2 && !(cell == kFar) && !clan.ExistPos(cell)) clan.AddPos(cell);
    }
  }
  ASSERT_THAT(clan.GetNeighbors(), testing::ElementsAre(kFar));
  const engine::Camera& camera = engine::Camera::Main();
  const Vec2 home = TileMapUtils::GetWorldPositionFromGrid(clan.centerPos());
  scene.cameraMovement().UpdateBound({-100, 100}, {100, -100});
  scene.cameraMovement().MoveToPositionWithZoom(home, CameraMovementX::minZoomScale, 0);
  Step(2);

  states.ChangeState2BuildLane();
  Wait(0.5f);
  EXPECT_FLOAT_EQ(camera.orthographicSize(), CameraMovementX::maxZoomScale);
}

TEST_F(MapEditingTest, LandIsBoughtAFieldPlacedMovedMirroredStoredAndPlacedAgain) {
  states.ChangeState2BuildLane();
  Wait(0.5f);
  ASSERT_TRUE(IsShown<MapEditorUI>());
  EXPECT_ANY_THROW(Find(UIDefines::MapEditorUI, "btnp放置")) << "no toolbar while buying";
  EXPECT_FALSE(overlay().TryGetBuyButtonRect(kFar)) << "ring 2 is offered only next to owned land";
  BuyByTap(kPlot);
  BuyByTap(kEast);
  EXPECT_TRUE(clan.ExistPos(kPlot) && clan.ExistPos(kEast));
  EXPECT_EQ(Copper(), 1000 - 10 - 10);
  EXPECT_EQ(notify.lastTip(), "购买地块成功");
  EXPECT_TRUE(overlay().TryGetBuyButtonRect(kFar)) << "the boxes follow the new border";
  Tap(UIDefines::MapEditorUI, "btnp完成");
  EXPECT_EQ(states.GetCurMapState(), MapState::Normal);
  EXPECT_FALSE(IsShown<MapEditorUI>());

  PickInPalette("btnp原料", kField);
  EXPECT_FALSE(IsShown<BuildMainUI>());
  EXPECT_EQ(states.GetCurMapState(), MapState::Place);
  EXPECT_EQ(scene.layoutRender().curPos(), kPlot) << "the first own cell with nothing on it";
  Place();
  ASSERT_NE(BuildAt(kPlot), nullptr);
  EXPECT_EQ(Copper(), 980 - 100);
  EXPECT_EQ(states.GetCurMapState(), MapState::Normal);

  TapCell(kPlot, 0.9f);
  ASSERT_EQ(states.GetCurMapState(), MapState::Editor);
  TapCell(kEast);
  Tap(UIDefines::MapEditorUI, "btnp旋转");
  Place();
  EXPECT_EQ(BuildAt(kPlot), nullptr);
  ASSERT_NE(BuildAt(kEast), nullptr);
  EXPECT_TRUE(BuildAt(kEast)->flipX());

  TapCell(kEast);
  Tap(UIDefines::MapEditorUI, "btnp贮存");
  EXPECT_EQ(BuildAt(kEast), nullptr);
  EXPECT_EQ(BuildManager::Instance().GetStoredBuildCount(kField), 1);
  Tap(UIDefines::MapEditorUI, "btnp完成");

  Open<BuildMainUI>();
  EXPECT_EQ(PaletteEntry(kField).textp价格.text(), "剩余 1 个可放置");
  PickInPalette("btnp原料", kField);
  TapCell(kEast);
  Place();
  ASSERT_NE(BuildAt(kEast), nullptr);
  EXPECT_EQ(Copper(), 880) << "a stored copy is placed without charge";
  EXPECT_EQ(BuildManager::Instance().GetStoredBuildCount(kField), 0);
}

TEST_F(MapEditingTest, ATapOnAFinishedFieldOpensItsScreen) {
  clan.AddPos(kPlot);
  Put(kField, kPlot);
  MapDrawer::SyncBuildCell(kPlot);
  TapCell(kPlot);
  EXPECT_TRUE(IsShown<ResourceBuildingUI>());
}

TEST_F(MapEditingTest, AFieldStandsOnABridgeOverOwnWater) {
  states.ChangeState2BuildLane();
  Wait(0.5f);
  BuyByTap(kRiver);
  Tap(UIDefines::MapEditorUI, "btnp完成");

  PickInPalette("btnp基建", kBridge);
  EXPECT_EQ(scene.layoutRender().curPos(), kRiver);
  Place();
  ASSERT_TRUE(BuildManager::Instance().ExistBridgeAt(kRiver));

  PickInPalette("btnp原料", kField);
  TapCell(kRiver);
  EXPECT_TRUE(PlacingMarkerIsGreen(host().Capture(), kRiver));
  Place();
  ASSERT_NE(BuildAt(kRiver), nullptr);
  EXPECT_EQ(BuildAt(kRiver)->buildId(), kField);
}

// The preview starts where the building may stand, not on the first empty cell when that is river.
TEST_F(MapEditingTest, APlacementStartsOnACellThatTakesTheBuilding) {
  clan.AddPos(kRiver);
  clan.AddPos(kPlot);
  PickInPalette("btnp原料", kField);
  EXPECT_EQ(scene.layoutRender().curPos(), kPlot);
  EXPECT_NE(notify.lastTip(), "领地内已无可放置此建筑的空地，请先在「更多」里点「买地」购买土地");
}

TEST_F(MapEditingTest, APlacementThatIsRefusedKeepsPlacingAndCancelEndsIt) {
  PickInPalette("btnp原料", kField);
  EXPECT_EQ(scene.layoutRender().curPos(), kHome) << "no free own cell, so the centre";
  EXPECT_EQ(notify.lastTip(),
            "领地内已无可放置此建筑的空地，请先在「更多」里点「买地」购买土地（四周有6块地可购，每块10铜币）")
      << "and the player is told so at once, with what is for sale";
  EXPECT_EQ(Find(UIDefines::MapEditorUI, "textp提示").GetString("text"), MapProtocol::NoRoomTip) << "and it stays";
  EXPECT_ANY_THROW(Find(UIDefines::MapEditorUI, "btnp贮存")) << "nothing to store while placing";
  Place();
  EXPECT_EQ(notify.lastTip(), "该地块已有建筑，无法重叠放置");
  EXPECT_EQ(states.GetCurMapState(), MapState::Place);
  Tap(UIDefines::MapEditorUI, "btnp取消");
  EXPECT_EQ(states.GetCurMapState(), MapState::Normal);
  EXPECT_FALSE(scene.layoutRender().isActive());
  EXPECT_EQ(Copper(), 1000);
}

TEST_F(MapEditingTest, AChestShowsOnLandForSaleAndIsClaimedOnceOnOwnLand) {
  clan.AddPos(kPlot);
  LoadChests({kPlot, kEast}, 2);

  states.ChangeState2BuildLane();
  Wait(0.5f);
  const MapLandBuyBox* priceBox = UIManager::Instance().GetUI<MapEditorUI>()->uiView().goMapLandBuyBox.Find(
      [](const MapLandBuyBox& box) { return box.gameObject().activeSelf() && box.buyPos == kEast; });
  ASSERT_NE(priceBox, nullptr);
  EXPECT_TRUE(priceBox->img宝箱.activeInHierarchy()) << "a chest on land for sale shows on its price";
  EXPECT_TRUE(priceBox->vfx特效.IsPlaying()) << "and a gold one sparkles";
  // One on land already held is opened, not bought, and the line under the map says what it brings.
  const auto hint = [this] { return Find(UIDefines::MapEditorUI, "textp提示").GetString("text"); };
  EXPECT_EQ(hint(), "四周有8块地可购，每块10铜币起；地上宝箱点开可得威望")
      << "with how much is for sale, which may lie out of sight";
  const int influence = clan.influence();
  // A finger's width round the chest's picture opens it, not the building below it.
  const MapChestBoxView* chestBox = UIManager::Instance().GetUI<MapEditorUI>()->uiView().goMapChestBox.Find(
      [](const MapChestBoxView& box) { return box.gameObject().activeSelf(); });
  ASSERT_NE(chestBox, nullptr);
  const Rect picture = chestBox->img宝箱.screenRect();
  EXPECT_GE(chestBox->btnp宝箱.screenRect().width, 88);
  TapAt({picture.xMax() + 6, picture.center().y});
  EXPECT_EQ(clan.influence(), influence + 10);
  EXPECT_EQ(notify.lastTip(), "获得 10 点家族威望");
  EXPECT_THROW(Tap(UIDefines::MapEditorUI, "btnp宝箱"), std::exception) << "its box is gone";
  EXPECT_EQ(hint(), "四周有8块地可购，每块10铜币起，点选地价购置");
}

// At the cap a chest's prestige lands nowhere: the line under the map no longer offers it.
TEST_F(MapEditingTest, AtThePrestigeCapTheLineUnderTheMapDoesNotOfferAChestsPrestige) {
  clan.AddPos(kPlot);
  LoadChests({kPlot}, 2);
  FamilyManager::Instance().ModifyPlayerInfluence(clan.GetInfluenceCap());
  ASSERT_FALSE(clan.DescribeInfluenceCap().empty());

  states.ChangeState2BuildLane();
  Wait(0.5f);
  EXPECT_EQ(Find(UIDefines::MapEditorUI, "textp提示").GetString("text"), "四周有8块地可购，每块10铜币起，点选地价购置");
}

// A chest is not drawn over the building being placed; it shows again once the building is aimed elsewhere.
TEST_F(MapEditingTest, AChestMakesWayForTheBuildingBeingPlacedOnItsCell) {
  clan.AddPos(kPlot);
  LoadChests({kPlot}, 1);

  PickInPalette("btnp原料", kField);
  ASSERT_EQ(scene.layoutRender().curPos(), kPlot);
  EXPECT_ANY_THROW(Find(UIDefines::MapEditorUI, "btnp宝箱"));
  TapCell(kHome);
  ASSERT_EQ(scene.layoutRender().curPos(), kHome);
  EXPECT_NO_THROW(Find(UIDefines::MapEditorUI, "btnp宝箱"));
}

TEST_F(MapEditingTest, BuyingLandWithNoCellForSaleSaysWhy) {
  SetRows<cfg::TbFamilyInfluence>({{1, "布衣", 1, 0, 1}});
  states.ChangeState2BuildLane();
  Wait(0.5f);
  EXPECT_EQ(notify.lastTip(), MapProtocol::PlotLimitTip);
  EXPECT_EQ(Find(UIDefines::MapEditorUI, "textp提示").GetString("text"),
            "地块已达上限（1/1）：提升门第、威望，或委任舆御，可增上限")
      << "the line under the map says what would raise the limit for this clan";
}

// A lake sold at a field's price took the purse with no word that nothing stands on water but a bridge; a plot under
// a market was sold the same way, and the buyer then found no room on it to build.
TEST_F(MapEditingTest, TheBuyQuestionSaysWhatTheCellCanHold) {
  constexpr int kMarket = 4003000;
  constexpr int kTemple = 5001000;
  constexpr Cell kNorth{4, 3};
  Put(kMarket, kEast);
  Put(kTemple, kNorth);
  const auto around = HexMetrics::GetNeighbors(kHome);
  const auto field = std::ranges::find_if(around, [](Cell cell) { return cell.x == kPlot.x && !(cell == kPlot); });
  ASSERT_NE(field, around.end());
  Put(kField, *field);
  states.ChangeState2BuildLane();
  Wait(0.5f);
  const std::string ask = "请问是否消耗10" + EmojiHelper::GetEmoji(1) + "购买该地块？";
  const struct {
    Cell cell;
    std::string question;
  } cases[] = {{kPlot, ask},
               {kRiver, ask + "\n此地为水面，须先架木桥，桥上方可营造。"},
               {kEast, ask + "\n此地有「集市」：买下后在此集市卖货免去市税，但不能在此另行营造。"},
               {kNorth, ask + "\n此地已有「法门寺」，买下也不能在此另行营造。"},
               {*field, ask + "\n此地已有「水田」，买下归本族；须先贮存或拆除，方可另建。"}};
  for (const auto& c : cases) {
    notify.notify.reset();
    ASSERT_TRUE(overlay().TryGetBuyButtonRect(c.cell));
    overlay().InvokeGuideBuyButtonClick(c.cell);
    ASSERT_TRUE(notify.notify);
    EXPECT_EQ(notify.notify->content, c.question) << c.cell.x << "," << c.cell.y;
    notify.Press("取消");
    Step();
  }
}

TEST_F(MapEditingTest, TheLandLessonPicksTwoNeighbouringDryCellsOnOffer) {
  states.ChangeState2BuildLane();
  Wait(0.5f);
  for (int attempt = 0; attempt < 20; ++attempt) {
    const auto pair = overlay().TryPickGuideBuyLandPair();
    ASSERT_TRUE(pair);
    const auto [first, second] = *pair;
    EXPECT_EQ(HexMetrics::GetDistance(first, second), 1);
    for (const Cell cell : {first, second}) {
      EXPECT_TRUE(overlay().TryGetBuyButtonRect(cell));
      EXPECT_NE(cell, kRiver) << "water makes a poor first field";
    }
  }
  overlay().InvokeGuideBuyButtonClick(kPlot);
  ASSERT_TRUE(notify.notify) << "the guide's press asks, as a tap does";
  EXPECT_EQ(notify.notify->content, "请问是否消耗10" + EmojiHelper::GetEmoji(1) + "购买该地块？");

  Family& rival = MakeRivalClan({.cells = {{0, 7}}});
  for (const Cell cell : HexMetrics::GetNeighbors(kHome)) {
    if (cell != kRiver) rival.AddPos(cell);
  }
  EXPECT_FALSE(overlay().TryPickGuideBuyLandPair()) << "only the river is left";
}

}  // namespace
}  // namespace qelmara

#include "ui/screens/main/main_ui.h"

#include <vector>

#include "config/tables/tb_achievenment_build.h"
#include "config/tables/tb_family_scheme.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/turn/game_turn_event.h"
#include "core/turn/game_turn_manager.h"
#include "engine/input/input.h"
#include "engine/screen.h"
#include "engine/widgets/text.h"
#include "engine/world/camera.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/settlement/negative_copper_cross_year_gate.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/scenic_chests/scenic_chest_manager.h"
#include "gameplay/map/state/map_state_controller.h"
#include "gameplay/rival_clans/schemes/family_scheme_annual_refresh_pass.h"
#include "gameplay/rival_clans/schemes/family_scheme_runtime.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/estate/scenic_chest.h"
#include "messages/save/main.h"
#include "persistence/save_manager.h"
#include "support/test_butler.h"
#include "support/test_people.h"
#include "support/test_schemes.h"
#include "support/ui/after_clouds.h"
#include "support/ui/map_points.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "support/worlds/test_estate.h"
#include "ui/framework/ui_engine.h"
#include "ui/framework/ui_utils.h"
#include "ui/map/map_scene.h"
#include "ui/map/tile_map_utils.h"
#include "ui/screens/clan/schemes/family_scheme_main_ui.h"
#include "ui/screens/estate_economy/map_edit/map_editor_ui.h"
#include "ui/screens/estate_economy/map_edit/map_land_buy_box.h"
#include "ui/screens/estate_economy/stewards/butler_household_ui.h"
#include "ui/screens/estate_economy/stewards/butler_main_ui.h"
#include "ui/screens/estate_economy/stewards/butler_request_ui.h"
#include "ui/screens/main/main_ui_family_token_component.h"
#include "ui/screens/main/main_ui_gain_component.h"
#include "ui/screens/main/turn_cloud_ui.h"
#include "ui/screens/money/money_box.h"
#include "ui/screens/money/money_fly_ui.h"
#include "views/main_ui_view.h"
#include "views/map_editor_ui_view.h"

namespace qelmara {
namespace {

int Copper() { return ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID); }

class MainScreenTest : public ScreenTest {
 protected:
  MainScreenTest() { Launch(); }

  MainUI& main() { return *UIManager::Instance().GetUI<MainUI>(); }
  TurnCloudUI& clouds() { return *UIManager::Instance().GetUI<TurnCloudUI>(); }
  int ShownCopper() { return std::stoi(std::string(main().uiView().go铜币栏.textp货币数量.plainText())); }
};

TEST_F(MainScreenTest, TheHeadShowsTheClanItsPurseAndWhatTheHouseholdLacks) {
  const PlayingWorld world(*this);
  const MainUIView& view = main().uiView();
  EXPECT_TRUE(view.textp家族二字.activeInHierarchy());
  EXPECT_FALSE(view.textp家族三字.activeInHierarchy());
  EXPECT_EQ(view.textp家族二字.plainText(), "沈氏");
  EXPECT_EQ(view.textp家族传承时间.plainText(), "已传承1年");
  EXPECT_EQ(ShownCopper(), Copper());
  EXPECT_EQ(view.textp行动力.plainText(), std::to_string(RoleManager::Instance().ap()));
  EXPECT_THAT(view.textp家用漏洞.text(), testing::StartsWith("家用需要 <color=#B64E48>3</color> <sprite name="));
  // The chip lies over the map; a tap on it must not reach the building under it.
  EXPECT_TRUE(engine::Input::IsOverInterface(view.textp家用漏洞.screenRect().center()));
}

// A merchant's coming or an examination's year must not move the buttons a player has learnt to find.
TEST_F(MainScreenTest, TheButtonsThatComeAndGoLeaveTheOthersOfTheRightColumnInPlace) {
  const PlayingWorld world(*this);
  MainUIView& view = main().uiView();
  // As in a grown clan, whose butler and shrine are open.
  for (auto* steady : {&view.btnp排行榜, &view.btnp管家, &view.btnp仙灵供奉}) steady->SetActive(true);
  const auto places = [this, &view] {
    Step();
    std::vector<Vec2> found;
    for (const auto* steady : {&view.btnp定位, &view.btnp账本, &view.btnp排行榜, &view.btnp管家, &view.btnp仙灵供奉}) {
      found.push_back(steady->screenRect().center());
    }
    return found;
  };
  for (auto* coming : {&view.btnp朝廷, &view.btnp科举, &view.btnp武举, &view.btnp游商}) {
    const std::vector<Vec2> before = places();
    coming->SetActive(!coming->activeSelf());
    EXPECT_EQ(places(), before) << coming->name();
    coming->SetActive(!coming->activeSelf());
  }
}

// A round button's name hangs below its medallion; a finger on the name must reach the button, not the map beneath.
TEST_F(MainScreenTest, ATapOnARoundButtonsNameBelowItsMedallionIsATapOnTheButton) {
  const PlayingWorld world(*this);
  MainUIView& view = main().uiView();
  for (engine::Node* button : std::initializer_list<engine::Node*>{
           &view.btnp存档, &view.btnp定位, &view.btnp账本, &view.btnp排行榜, &view.btnp管家, &view.btnp仙灵供奉,
           &view.btnp朝廷, &view.btnp游商, &view.btnp家族, &view.btnp势力, &view.btnp总览, &view.btnp寻访,
           &view.btnp仓库, &view.btnp营造, &view.btnp更多}) {
    button->SetActive(true);
    Step();
    // Screen points rise upwards: the name is the child that reaches lowest.
    const engine::Node* label = nullptr;
    for (const engine::Node* child : button->children()) {
      if (label == nullptr || child->screenRect().y < label->screenRect().y) label = child;
    }
    ASSERT_NE(label, nullptr) << button->name();
    const Rect words = label->screenRect();
    const Vec2 lowOnTheName{words.center().x, words.y + 4};
    ASSERT_LT(lowOnTheName.y, button->screenRect().y) << button->name() << ": the name does not hang below";
    const std::vector<engine::Node*> hits = engine::Input::RaycastAll(lowOnTheName);
    ASSERT_FALSE(hits.empty()) << button->name();
    EXPECT_EQ(hits.front(), button) << button->name();
  }
}

TEST_F(MainScreenTest, TheHouseholdHintNamesThreeShortfallsAtMost) {
  const PlayingWorld world(*this);
  RoleBasic& leader = *RoleManager::Instance().GetMyRole();
  for (const int taste : {8017, 8015, 8018}) leader.AddTrait(taste);
  main().RefreshHouseholdShortageHint();
  const std::string hint = main().uiView().textp家用漏洞.text();
  EXPECT_EQ(std::ranges::count(hint, '<') / 3, 3) << hint;
  // The rest is counted, with all the goods short, rather than cut off with an ellipsis.
  const auto& entries = YearLedgerSnapshot::BuildHouseholdForPlayer().householdEntries;
  const auto shortCount = std::ranges::count_if(entries, [](const auto& entry) { return !entry.satisfied(); });
  ASSERT_GT(shortCount, 3);
  EXPECT_THAT(hint, testing::EndsWith(fmt::format(" 等{}样", shortCount)));
}

TEST_F(MainScreenTest, AManualSaveNeedsASlotAndTheMenuClosesBehindWhatItOpens) {
  const PlayingWorld world(*this);
  Tap(UIDefines::MainUI, "btnp存档");
  EXPECT_TRUE(Sees("当前未绑定存档位，无法存档"));

  Tap(UIDefines::MainUI, "btnp更多");
  EXPECT_TRUE(main().openSecondaryMenu());
  Tap(UIDefines::MainUI, "btnp喜讯");
  EXPECT_FALSE(main().openSecondaryMenu());
  Wait(0.3f);
  EXPECT_FALSE(main().uiView().go次级菜单栏.activeInHierarchy());
}

TEST_F(MainScreenTest, AButtonToAScreenNotWrittenYetSaysSoInsteadOfDoingNothing) {
  const PlayingWorld world(*this);
  struct Entry {
    const char* menu;
    const char* button;
    UIDefines screen;
    const char* tip;
  };
  for (const Entry& entry : {Entry{nullptr, "btnp总览", UIDefines::SummaryMainUI, "总览尚未开放，敬请期待"},
                             Entry{"btnp更多", "btnp事务", UIDefines::AffairMainUI, "事务尚未开放，敬请期待"}}) {
    SCOPED_TRACE(entry.button);
    if (entry.menu != nullptr) Tap(UIDefines::MainUI, entry.menu);
    Tap(UIDefines::MainUI, entry.button);
    EXPECT_TRUE(UIManager::Instance().IsUIShow(entry.screen) || Sees(entry.tip));
    UIManager::Instance().Close(entry.screen);
    Wait(3);
  }
}

TEST_F(MainScreenTest, TheCardsOverTheMapMakeWayWhileTheEstateIsEditedAndComeBackAfter) {
  const PlayingWorld world(*this);
  const MainUIView& view = main().uiView();
  const auto cardsShown = [&] {
    return view.btnp任务.activeInHierarchy() && view.btnp定位.activeInHierarchy() && view.btnp账本.activeInHierarchy();
  };
  ASSERT_TRUE(cardsShown());

  Tap(UIDefines::MainUI, "btnp更多");
  Tap(UIDefines::MainUI, "btnp买地");
  Wait(0.3f);
  EXPECT_FALSE(view.btnp任务.activeInHierarchy());
  EXPECT_FALSE(view.btnp定位.activeInHierarchy());
  EXPECT_FALSE(view.btnp账本.activeInHierarchy());
  Tap(UIDefines::MapEditorUI, "btnp完成");
  Wait(0.3f);
  EXPECT_TRUE(cardsShown());

  MapStateController::Instance().ChangeState2Place(3001000, 0);
  Wait(0.3f);
  EXPECT_FALSE(cardsShown());
  Tap(UIDefines::MapEditorUI, "btnp取消");
  Wait(0.3f);
  EXPECT_TRUE(cardsShown());
}

// The card of a running scheme wraps its whole description at the small size, within the card, and opens the scheme.
TEST_F(MainScreenTest, ARunningSchemesCardShowsItsWholeDescriptionAndOpensItsScheme) {
  const PlayingWorld world(*this);
  const Family& rival = TouchNearestRival();
  FamilySchemeAnnualRefreshPass::Run();
  constexpr int kCallOfFriendship = 101;
  ASSERT_TRUE(FamilySchemeRuntime::TryActivateScheme(kCallOfFriendship, rival.familyId()));
  UIManager::Instance().GetUI<MainUI>()->RefreshDisplay();
  Step(2);

  const auto& text = static_cast<const engine::Text&>(Find(UIDefines::MainUI, "textp恩义谋划"));
  EXPECT_EQ(text.plainText(), Table<cfg::TbFamilyScheme>().Get(kCallOfFriendship)->Desc);
  EXPECT_GT(text.lineCount(), 1);
  const Rect card = Find(UIDefines::MainUI, "btnp恩义谋划").screenRect();
  for (int i = 0; i < text.characterCount(); ++i) {
    if (!text.IsCharacterVisible(i)) continue;
    const Rect glyph = text.CharacterScreenRect(i);
    EXPECT_GE(glyph.height, 28) << "character " << i << " is squeezed";
    EXPECT_TRUE(card.Contains(glyph.center())) << "character " << i << " lies outside the card";
  }
  Tap(UIDefines::MainUI, "btnp恩义谋划");
  EXPECT_TRUE(IsShown<FamilySchemeMainUI>());
}

TEST_F(MainScreenTest, OnlyNextYearResumesTheChecksAndGoingToWorkLightsItsDot) {
  const PlayingWorld world(*this);
  Tap(UIDefines::MainUI, "btnp下一回合");
  ASSERT_TRUE(Sees("当前还剩5点行动力未使用，是否前往打工？"));
  TapText("取消");
  EXPECT_FALSE(Sees("当前还剩5点行动力未使用，是否前往打工？"));

  Tap(UIDefines::MainUI, "btnp下一回合");
  TapText("前往");
  EXPECT_TRUE(FamilyManager::Instance().NeedShowFamilyWorkRedDot());
  EXPECT_EQ(CurrentTurn(), 1);
  EXPECT_FALSE(IsShown<YearLedgerUI>());
}

// The year's turn asks to read the steward's unread letters first: 前往 opens them, not the page of his other matters
// that the steward's button would open on.
TEST_F(MainScreenTest, GoingToReadTheUnreadLettersOpensTheLetters) {
  const PlayingWorld world(*this);
  FileSocialTrainReport(world.clan().leaderId(), 101);
  ButlerManager::Instance().SetAutoTradeTripForProtocol(msg::AutoTradeTrip{});
  ASSERT_TRUE(ButlerManager::Instance().NeedShowHouseholdRedDot());
  Tap(UIDefines::MainUI, "btnp下一回合");
  ASSERT_TRUE(Sees("尚有未阅读的禀帖，是否前往查阅？"));
  TapText("前往");
  ASSERT_TRUE(IsShown<ButlerMainUI>());
  EXPECT_TRUE(IsShown<ButlerRequestUI>());
  EXPECT_FALSE(IsShown<ButlerHouseholdUI>());
}

TEST_F(MainScreenTest, ASingleHarvestFliesItsCopperBeforeTheCounterRises) {
  const PlayingWorld world(*this);
  BuildManager::Instance().SetUncollectedSaleCopper(300);
  main().RefreshContent();
  const int before = Copper();
  Tap(UIDefines::MainUI, "btnp领取");
  EXPECT_EQ(Copper(), before + 300);
  EXPECT_EQ(ShownCopper(), before);
  Wait(2);
  EXPECT_EQ(ShownCopper(), before + 300);
  EXPECT_FALSE(BuildManager::Instance().HasUncollectedSaleCopper());
}

// Tips rise and rest beside what the player reads on the map, not across it: the estate's name boards, and the
// building being placed.
class TipsOnTheMapTest : public MainScreenTest {
 protected:
  // Steps until the tips are gone, and checks each frame that none covers a spot.
  void ExpectTipsClearOf(std::span<const std::string> tips, const std::function<std::vector<Rect>()>& spots) {
    for (const std::string& tip : tips) ShowTips(tip);
    int seen = 0;
    for (int frame = 0; frame < 200; ++frame) {
      Step();
      for (const std::string& tip : tips) {
        const engine::Node* words = FindText(tip);
        if (words == nullptr) continue;
        ++seen;
        const Rect box = words->parent()->screenRect();
        for (const Rect& spot : spots()) ASSERT_FALSE(box.Overlaps(spot)) << tip << " at frame " << frame;
      }
    }
    EXPECT_GT(seen, 100);
  }
};

TEST_F(TipsOnTheMapTest, TipsKeepOffTheNameBoardsAndTheBuildingBeingPlaced) {
  const PlayingWorld world(*this);
  // Farmsteads just below the seat, where the tips' usual way runs.
  for (const HexDirection side : {HexDirection::SE, HexDirection::SW}) {
    AddBuilding(&world.clan(), 2001000, {.cell = HexMetrics::GetNeighbor(world.clan().centerPos(), side)});
  }
  main().RefreshContent();
  Step();
  std::vector<Rect> boards;
  for (const BuildUnitId id : world.clan().buildList()) {
    const auto* farm = dynamic_cast<const BuildIndustryNode*>(BuildManager::Instance().GetBuild(id));
    if (farm == nullptr) continue;
    const auto* board = dynamic_cast<const engine::Text*>(FindText(farm->fullName()));
    ASSERT_NE(board, nullptr) << farm->fullName();
    boards.push_back(*UIUtils::DrawnWords(*board));
  }
  ASSERT_EQ(boards.size(), 2);
  const std::string reports[] = {"第2年", "卜氏恩义 -5", "铜币 +300"};
  ExpectTipsClearOf(reports, [&] { return boards; });

  // A field being placed on a free cell beside the seat.
  const Cell below = HexMetrics::GetNeighbor(world.clan().centerPos(), HexDirection::E);
  world.clan().AddPos(below);
  MapStateController::Instance().ChangeState2Place(3001000, 0);
  Wait(0.3f);
  ASSERT_EQ(MapScene::Current()->layoutRender().curPos(), below);
  const std::string answers[] = {"购买地块成功"};
  ExpectTipsClearOf(answers, [] {
    const Cell at = MapScene::Current()->layoutRender().curPos();
    const Vec2 centre = ScreenPointOf(at);
    const float half = std::abs(ScreenPointOf(HexMetrics::GetNeighbor(at, HexDirection::E)).x - centre.x) / 2;
    return std::vector<Rect>{{centre.x - half, centre.y - half, 2 * half, 2 * half}};
  });
}

TEST_F(MainScreenTest, NameBoardsOfIndustriesSideBySideDoNotCoverEachOther) {
  const PlayingWorld world(*this);
  const Cell below = HexMetrics::GetNeighbor(world.clan().centerPos(), HexDirection::SE);
  const Cell beside = HexMetrics::GetNeighbor(below, HexDirection::E);
  for (const Cell cell : {below, beside}) AddBuilding(&world.clan(), 2001000, {.cell = cell});
  main().RefreshContent();
  Step();
  // The seat's own board and the two farmsteads'; a far clan's board held in at the screen's side may stand near.
  std::vector<std::string> names{world.clan().name() + "家"};
  for (const BuildUnitId id : world.clan().buildList()) {
    if (const auto* farm = dynamic_cast<const BuildIndustryNode*>(BuildManager::Instance().GetBuild(id))) {
      names.push_back(farm->fullName());
    }
  }
  auto& tokens = main().uiView().goMainFamilyTokenBox;
  std::vector<Rect> boards;
  for (int i = 0; i < tokens.usedCount(); ++i) {
    if (std::ranges::find(names, tokens[i].textp家族名.text()) != names.end()) {
      boards.push_back(tokens[i].img令牌.screenRect());
    }
  }
  ASSERT_EQ(boards.size(), 3);
  for (std::size_t i = 0; i < boards.size(); ++i) {
    for (std::size_t j = i + 1; j < boards.size(); ++j) EXPECT_FALSE(boards[i].Overlaps(boards[j])) << i << " / " << j;
  }
}

// A board whose cell lies just above the feature bar stands whole over the bar, as the market by a new seat did not
// at the first view; one whose cell lies deep under the bar goes under it with its cell. Under the year's seal, which
// rises above the bar, it makes way whole: the round seal left a dark corner of the plate showing beside it.
TEST_F(MainScreenTest, ANameBoardByTheFeatureBarStandsWholeAboveIt) {
  const PlayingWorld world(*this);
  MapScene& scene = *MapScene::Current();
  const Vec2 seat = TileMapUtils::GetWorldPositionFromGrid(world.clan().centerPos());
  const std::string name = world.clan().name() + "家";
  const float barTop = Find(UIDefines::MainUI, "rtf功能栏").screenRect().yMax();
  const Rect seal = Find(UIDefines::MainUI, "btnp下一回合").screenRect();
  const auto token = [&]() -> MainFamilyTokenBoxView* {
    auto& tokens = main().uiView().goMainFamilyTokenBox;
    for (int i = 0; i < tokens.usedCount(); ++i) {
      if (tokens[i].textp家族名.plainText() == name) return &tokens[i];
    }
    ADD_FAILURE() << "no board for " << name;
    return nullptr;
  };
  const auto board = [&] { return token() != nullptr ? token()->img令牌.screenRect() : Rect{}; };
  // Pans until the seat's point lies this far above the bar's top, at this height of the screen.
  const auto seatAt = [&](float above, float x = engine::Screen::kWidth / 2) {
    const engine::Camera& camera = engine::Camera::Main();
    const Vec2 middle = camera.ScreenToWorldPoint({engine::Screen::kWidth / 2, engine::Screen::kHeight / 2});
    const Vec2 wanted = camera.ScreenToWorldPoint({x, barTop + above});
    scene.cameraMovement().MoveToPositionWithZoom(seat + middle - wanted, camera.orthographicSize(), 0);
    Step(2);
  };
  seatAt(40);
  EXPECT_GE(board().y, barTop - 0.5f);
  EXPECT_EQ(token()->root.alpha(), 1.f);
  seatAt(-200);
  EXPECT_LT(board().yMax(), barTop);
  seatAt(40, seal.center().x);
  ASSERT_TRUE(board().Overlaps(seal));
  EXPECT_EQ(token()->root.alpha(), 0.f) << "under the seal";
  seatAt(40);
  EXPECT_EQ(token()->root.alpha(), 1.f) << "and back beside it";
  // One whose top would lie under the header's band stands whole below it: a market there showed half its name.
  const float headerFoot = Find(UIDefines::MainUI, "rtf页眉").screenRect().y;
  seatAt(headerFoot - barTop);
  EXPECT_LE(board().yMax(), headerFoot + 0.5f);
  EXPECT_EQ(token()->root.alpha(), 1.f) << "below the header";
}

// A bubble a little under a card over the map slides out beside it, whole; one far under stays with its cell, as the
// map is then being dragged past, and makes way whole while it is under. While land is bought, a bubble that a price
// would lie on makes way.
TEST_F(MainScreenTest, BubblesKeepTheirRoundClearOfTheCardsAndThePrices) {
  const PlayingWorld world(*this);
  BuildManager::Instance().SetUncollectedSaleCopper(300);
  main().RefreshContent();
  Step();
  auto& bubble = main().uiView().goMainItemGainBox[0];
  const auto round = [&] {
    Rect button = bubble.btnp领取.screenRect();
    button.height -= 26;  // The pointer, below the round.
    return button;
  };
  const Rect card = main().uiView().btnp任务.screenRect();
  MapScene& scene = *MapScene::Current();
  const Vec2 seat = TileMapUtils::GetWorldPositionFromGrid(world.clan().centerPos());
  // Pans until the bubble's point lies this far right of the card's right edge, level with its middle.
  const auto seatAt = [&](float right) {
    const engine::Camera& camera = engine::Camera::Main();
    const Vec2 middle = camera.ScreenToWorldPoint({engine::Screen::kWidth / 2, engine::Screen::kHeight / 2});
    const Vec2 wanted = camera.ScreenToWorldPoint({card.xMax() + right, card.center().y - 100});
    scene.cameraMovement().MoveToPositionWithZoom(seat + middle - wanted, camera.orthographicSize(), 0);
    Step(2);
  };
  seatAt(20);
  EXPECT_FALSE(round().Overlaps(card)) << "a little under: beside it";
  EXPECT_GE(round().x, card.xMax() - 0.5f);
  EXPECT_EQ(bubble.root.alpha(), 1.f);
  seatAt(-card.width / 2);
  EXPECT_TRUE(round().Overlaps(card)) << "far under: with its cell";
  EXPECT_EQ(bubble.root.alpha(), 0.f) << "and out of sight";

  Tap(UIDefines::MainUI, "btnp更多");
  Tap(UIDefines::MainUI, "btnp买地");
  Wait(0.3f);
  // At the farthest view the prices of the cells above the seat lie on its bubble.
  scene.cameraMovement().MoveToPositionWithZoom(seat, CameraMovementX::maxZoomScale, 0);
  Step(2);
  const std::vector<Rect> prices = UIManager::Instance().GetUI<MapEditorUI>()->ShownPriceRects();
  ASSERT_FALSE(prices.empty());
  ASSERT_TRUE(std::ranges::any_of(prices, [&](const Rect& price) { return price.Overlaps(round()); }));
  EXPECT_EQ(bubble.root.alpha(), 0.f);
  Tap(UIDefines::MapEditorUI, "btnp完成");
  Wait(0.3f);
  EXPECT_EQ(bubble.root.alpha(), 1.f) << "and it comes back after";
}

// A bubble a little under the year's seal keeps its pointer off it too, as its round: with the round alone kept clear,
// the pointer stood on 下一年. A seat's board a little under a side button keeps off the name that hangs below the
// button's round, not only off the round: a farm's board stood against 科举.
TEST_F(MainScreenTest, BubblesAndBoardsKeepClearOfTheSealAndTheSideButtonsNames) {
  const PlayingWorld world(*this);
  BuildManager::Instance().SetUncollectedSaleCopper(300);
  main().RefreshContent();
  Step();
  MapScene& scene = *MapScene::Current();
  const Vec2 seat = TileMapUtils::GetWorldPositionFromGrid(world.clan().centerPos());
  // Pans until the seat's point lies at this place on the screen.
  const auto seatAt = [&](Vec2 wantedOnScreen) {
    const engine::Camera& camera = engine::Camera::Main();
    const Vec2 middle = camera.ScreenToWorldPoint({engine::Screen::kWidth / 2, engine::Screen::kHeight / 2});
    const Vec2 wanted = camera.ScreenToWorldPoint(wantedOnScreen);
    scene.cameraMovement().MoveToPositionWithZoom(seat + middle - wanted, camera.orthographicSize(), 0);
    Step(2);
  };
  const auto seatPoint = [&] { return engine::Camera::Main().WorldToScreenPoint(seat); };

  auto& bubble = main().uiView().goMainItemGainBox[0];
  const Rect seal = Find(UIDefines::MainUI, "btnp下一回合").screenRect();
  // From its point a little within the seal's top to a little above it.
  for (float under = -40; under <= 40; under += 8) {
    seatAt({seal.center().x, seal.yMax() + under});
    EXPECT_TRUE(bubble.root.alpha() == 0.f || !bubble.btnp领取.screenRect().Overlaps(seal)) << under;
  }

  const std::string name = world.clan().name() + "家";
  MainFamilyTokenBoxView* token = nullptr;
  auto& tokens = main().uiView().goMainFamilyTokenBox;
  for (int i = 0; i < tokens.usedCount(); ++i) {
    if (tokens[i].textp家族名.plainText() == name) token = &tokens[i];
  }
  ASSERT_NE(token, nullptr);
  const engine::Node& button = Find(UIDefines::MainUI, "btnp账本");
  const engine::Text* label = nullptr;
  for (const engine::Node* child : button.children()) {
    if (const auto* text = dynamic_cast<const engine::Text*>(child); text != nullptr && text->plainText() == "账本")
      label = text;
  }
  ASSERT_NE(label, nullptr);
  const Rect named = label->screenRect();
  ASSERT_LT(named.y, button.screenRect().y) << "the name hangs below the round";
  // The board's top just under the round's foot and the room round it, on the name.
  seatAt({engine::Screen::kWidth / 2, engine::Screen::kHeight / 2});
  const Rect home = token->img令牌.screenRect();
  const Vec2 boardFromSeat{home.center().x - seatPoint().x, home.yMax() - seatPoint().y};
  seatAt({button.screenRect().center().x - boardFromSeat.x, button.screenRect().y - 10 - boardFromSeat.y});
  const Rect board = token->img令牌.screenRect();
  EXPECT_TRUE(token->root.alpha() == 0.f || !board.Overlaps(named)) << "off the button's name";
}

// A chest on the clan's land, shown while land is bought and while a building is placed, is not drawn over a bubble:
// the bubble makes way for it as for a price, and comes back after.
TEST_F(MainScreenTest, BubblesMakeWayForTheChestsOnTheClansLand) {
  const PlayingWorld world(*this);
  const Cell seat = world.clan().centerPos();
  const Cell below = HexMetrics::GetNeighbor(seat, HexDirection::SE);
  world.clan().AddPos(below);
  msg::GameMainData save;
  auto* chest = save.mutable_scenic_chest_module()->mutable_scenic_chest_info()->add_entity();
  chest->set_uid(1);
  chest->set_grid_x(seat.x);
  chest->set_grid_y(seat.y);
  chest->set_quality(1);
  ScenicChestManager::Instance().Load(save);
  // The year's sale copper waits in a bubble over the seat, whose round rises over the seat's top corner; a field is
  // placed on the free cell below.
  BuildManager::Instance().SetUncollectedSaleCopper(300);
  main().RefreshContent();
  Step();
  auto& bubble = main().uiView().goMainItemGainBox[0];
  const auto chestOnBubble = [&] {
    const std::vector<Rect> chests = UIManager::Instance().GetUI<MapEditorUI>()->ShownChestRects();
    return std::ranges::any_of(chests, [&](const Rect& shown) { return shown.Overlaps(bubble.btnp领取.screenRect()); });
  };
  for (const bool placing : {false, true}) {
    if (placing) {
      MapStateController::Instance().ChangeState2Place(3001000, 0);
    } else {
      MapStateController::Instance().ChangeState2BuildLane();
    }
    Wait(0.3f);
    MapScene::Current()->cameraMovement().MoveToPositionWithZoom(TileMapUtils::GetWorldPositionFromGrid(seat),
                                                                 CameraMovementX::maxZoomScale, 0);
    Step(2);
    ASSERT_TRUE(chestOnBubble()) << placing;
    EXPECT_EQ(bubble.root.alpha(), 0.f) << placing;
    Tap(UIDefines::MapEditorUI, "btnp完成");
    Wait(0.3f);
    EXPECT_EQ(bubble.root.alpha(), 1.f) << placing;
  }
}

// While land is bought, a price a little under the chip of what the household lacks slides out below it, whole; one far
// under makes way, and no bubble hides for it.
TEST_F(MainScreenTest, APriceKeepsClearOfTheHouseholdChip) {
  const PlayingWorld world(*this);
  Tap(UIDefines::MainUI, "btnp更多");
  Tap(UIDefines::MainUI, "btnp买地");
  Wait(0.3f);
  const Rect chip = Find(UIDefines::MainUI, "rtf家用漏洞").screenRect();
  ASSERT_GT(chip.width, 0);
  const Cell cell = world.clan().GetNeighbors().front();
  auto& prices = UIManager::Instance().GetUI<MapEditorUI>()->uiView().goMapLandBuyBox;
  const auto price = [&]() -> MapLandBuyBox& {
    for (int i = 0; i < prices.usedCount(); ++i) {
      if (prices[i].buyPos == cell) return prices[i];
    }
    ADD_FAILURE() << "no price for the cell";
    return prices[0];
  };
  MapScene& scene = *MapScene::Current();
  const Vec2 point = TileMapUtils::GetWorldPositionFromGrid(cell);
  // Pans until the cell's point lies this far below the chip's foot, under its middle.
  const auto cellAt = [&](float below) {
    const engine::Camera& camera = engine::Camera::Main();
    const Vec2 middle = camera.ScreenToWorldPoint({engine::Screen::kWidth / 2, engine::Screen::kHeight / 2});
    const Vec2 wanted = camera.ScreenToWorldPoint({chip.center().x, chip.y - below});
    scene.cameraMovement().MoveToPositionWithZoom(point + middle - wanted, camera.orthographicSize(), 0);
    Step(2);
  };
  cellAt(20);
  // The pill, inside the button's margin for the touch.
  const auto pill = [&] {
    const Rect button = price().btnp购买.screenRect();
    return Rect{button.x + 10, button.y + 10, button.width - 20, button.height - 20};
  };
  EXPECT_FALSE(pill().Overlaps(chip)) << "a little under: below it";
  EXPECT_EQ(price().root.alpha(), 1.f);
  cellAt(-chip.height / 2);
  EXPECT_EQ(price().root.alpha(), 0.f) << "far under: out of sight";
  EXPECT_EQ(UIManager::Instance().GetUI<MapEditorUI>()->ShownPriceRects().size(), prices.usedCount() - 1);
}

// While land is bought, the name boards beside the prices keep a little paper from their rims at every zoom: a board
// that slid off a price stood against it, as if the price lay on the board's edge.
TEST_F(MainScreenTest, NameBoardsKeepClearOfThePricesRims) {
  const PlayingWorld world(*this);
  Tap(UIDefines::MainUI, "btnp更多");
  Tap(UIDefines::MainUI, "btnp买地");
  Wait(0.3f);
  MapScene& scene = *MapScene::Current();
  const Vec2 seat = TileMapUtils::GetWorldPositionFromGrid(world.clan().centerPos());
  constexpr float kRim = 4;
  int boards = 0;
  for (float zoom = CameraMovementX::minZoomScale; zoom <= CameraMovementX::maxZoomScale; zoom += 0.5f) {
    for (const Vec2 shift : {Vec2{0, 0}, Vec2{1.5f, 0.5f}, Vec2{-1.5f, -0.5f}, Vec2{0.7f, -1.2f}}) {
      scene.cameraMovement().MoveToPositionWithZoom(seat + shift, zoom, 0);
      // The prices follow the camera, then the boards the prices, then the boards are read.
      Step(3);
      for (const Rect& board : main().boardRects()) {
        ++boards;
        const Rect around{board.x - kRim, board.y - kRim, board.width + 2 * kRim, board.height + 2 * kRim};
        for (const Rect& price : UIManager::Instance().GetUI<MapEditorUI>()->ShownPriceRects()) {
          if (!around.Overlaps(price)) continue;
          ADD_FAILURE() << "zoom " << zoom << ": a board at " << board.x << "," << board.y << " " << board.width << "x"
                        << board.height << " against a price at " << price.x << "," << price.y << " " << price.width
                        << "x" << price.height;
        }
      }
    }
  }
  EXPECT_GT(boards, 0);
}

TEST_F(MainScreenTest, ThePlacingButtonsKeepOffTheNameBoardsAround) {
  const PlayingWorld world(*this);
  // A free cell below the seat with a farmstead straight above it, two rows up: the seat's board and the farmstead's
  // lie on either side of the spot over the cell.
  const Cell seat = world.clan().centerPos();
  const Cell free = HexMetrics::GetNeighbor(seat, HexDirection::SE);
  const Cell farm = HexMetrics::GetNeighbor(seat, HexDirection::NE);
  AddBuilding(&world.clan(), 2001000, {.cell = farm});
  world.clan().AddPos(free);
  main().RefreshContent();
  Step();
  MapStateController::Instance().ChangeState2Place(3001000, 0);
  Wait(0.5f);
  ASSERT_EQ(MapScene::Current()->layoutRender().curPos(), free);

  std::vector<Rect> boards;
  for (const std::string& name :
       {world.clan().name() + "家",
        dynamic_cast<const BuildIndustryNode&>(*BuildManager::Instance().GetSurfaceBuild(farm)).fullName()}) {
    const auto* board = dynamic_cast<const engine::Text*>(FindText(name));
    ASSERT_NE(board, nullptr) << name;
    boards.push_back(*UIUtils::DrawnWords(*board));
  }
  const Vec2 centre = ScreenPointOf(free);
  const float half = std::abs(ScreenPointOf(HexMetrics::GetNeighbor(free, HexDirection::E)).x - centre.x) / 2;
  const Rect building{centre.x - half, centre.y - half, 2 * half, 2 * half};
  for (const char* button : {"btnp取消", "btnp旋转", "btnp放置"}) {
    const Rect spot = Find(UIDefines::MapEditorUI, button).screenRect();
    for (const Rect& board : boards) EXPECT_FALSE(spot.Overlaps(board)) << button;
    EXPECT_FALSE(spot.Overlaps(building)) << button;
  }
  Tap(UIDefines::MapEditorUI, "btnp放置");
  Wait(0.5f);
  EXPECT_NE(BuildManager::Instance().GetSurfaceBuild(free), nullptr) << "and the place button still places";
}

TEST_F(MainScreenTest, WithTwoHarvestsWaitingEitherBubbleGathersBoth) {
  const PlayingWorld world(*this);
  // A farmstead beside the seat, with its red rice waiting.
  const Cell beside = HexMetrics::GetNeighbor(world.clan().centerPos(), HexDirection::E);
  auto& farm = static_cast<BuildIndustryNode&>(AddBuilding(&world.clan(), 2001000, {.cell = beside}));
  farm.EnsureComponent().mutable_uncollected_specialty()->set_template_id(30001);
  farm.EnsureComponent().mutable_uncollected_specialty()->set_count(2);
  BuildManager::Instance().SetUncollectedSaleCopper(300);
  main().RefreshContent();
  const int copper = Copper();
  const int rice = ItemManager::Instance().GetCount(30001);

  Tap(UIDefines::MainUI, "btnp领取", 1);
  EXPECT_TRUE(IsShown<MoneyFlyUI>());
  EXPECT_EQ(ItemManager::Instance().GetCount(30001), rice + 2);
  EXPECT_EQ(Copper(), copper + 300);
  EXPECT_EQ(ShownCopper(), copper);
  WaitUntil([&] { return ShownCopper() == copper + 300; });
  EXPECT_FALSE(farm.HasUncollectedSpecialty());
  EXPECT_EQ(CurrentTurn(), 1);
}

// Bubbles keep their size while the cells shrink: at the farthest view the bubble of the next row down met the one
// above, and they stand apart; at the closest they stand over their cells.
TEST_F(MainScreenTest, BubblesOfNeighbouringRowsStandApartWhenTheyMeet) {
  const PlayingWorld world(*this);
  const Cell below = HexMetrics::GetNeighbor(world.clan().centerPos(), HexDirection::SE);
  auto& farm = static_cast<BuildIndustryNode&>(AddBuilding(&world.clan(), 2001000, {.cell = below}));
  farm.EnsureComponent().mutable_uncollected_specialty()->set_template_id(30001);
  farm.EnsureComponent().mutable_uncollected_specialty()->set_count(2);
  BuildManager::Instance().SetUncollectedSaleCopper(300);
  main().RefreshContent();
  auto& bubbles = main().uiView().goMainItemGainBox;
  ASSERT_EQ(bubbles.usedCount(), 2);
  MapScene& scene = *MapScene::Current();
  const Vec2 seat = TileMapUtils::GetWorldPositionFromGrid(world.clan().centerPos());
  for (const float size : {CameraMovementX::maxZoomScale, CameraMovementX::minZoomScale}) {
    SCOPED_TRACE(size);
    scene.cameraMovement().MoveToPositionWithZoom(seat, size, 0);
    Step(2);
    EXPECT_FALSE(bubbles[0].btnp领取.screenRect().Overlaps(bubbles[1].btnp领取.screenRect()));
    // Each still points at its own cell, within half a bubble.
    for (int i = 0; i < 2; ++i) {
      const Rect button = bubbles[i].btnp领取.screenRect();
      const Cell cell = i == 0 ? below : world.clan().centerPos();
      EXPECT_LT(std::abs(button.center().x - ScreenPointOf(cell).x), button.width / 2) << i;
    }
  }
}

// A crowd of harvests round the seat, as in a great house at the year's end: no name board lies under a bubble's
// round, at the closest view or the farthest.
TEST_F(MainScreenTest, NameBoardsKeepClearOfACrowdOfBubbles) {
  const PlayingWorld world(*this);
  const Cell seatCell = world.clan().centerPos();
  const Cell upRight = HexMetrics::GetNeighbor(seatCell, HexDirection::NE);
  const Cell upLeft = HexMetrics::GetNeighbor(seatCell, HexDirection::NW);
  const Cell twoUp = HexMetrics::GetNeighbor(upLeft, HexDirection::NE);
  const Cell left = HexMetrics::GetNeighbor(seatCell, HexDirection::W);
  for (const Cell cell : {upRight, upLeft, twoUp, left}) {
    auto& farm = static_cast<BuildIndustryNode&>(AddBuilding(&world.clan(), 2001000, {.cell = cell}));
    farm.EnsureComponent().mutable_uncollected_specialty()->set_template_id(30001);
    farm.EnsureComponent().mutable_uncollected_specialty()->set_count(2);
  }
  BuildManager::Instance().SetUncollectedSaleCopper(300);
  main().RefreshContent();
  auto& bubbles = main().uiView().goMainItemGainBox;
  auto& tokens = main().uiView().goMainFamilyTokenBox;
  ASSERT_EQ(bubbles.usedCount(), 5);
  MapScene& scene = *MapScene::Current();
  const Vec2 seat = TileMapUtils::GetWorldPositionFromGrid(seatCell);
  for (const float size : {CameraMovementX::maxZoomScale, CameraMovementX::minZoomScale}) {
    SCOPED_TRACE(size);
    scene.cameraMovement().MoveToPositionWithZoom(seat, size, 0);
    Step(2);
    for (int b = 0; b < bubbles.usedCount(); ++b) {
      if (bubbles[b].root.alpha() == 0) continue;
      Rect round = bubbles[b].btnp领取.screenRect();
      round = {round.x, round.y + 26, round.width, round.height - 26};
      for (int t = 0; t < tokens.usedCount(); ++t) {
        if (tokens[t].root.alpha() == 0) continue;
        EXPECT_FALSE(tokens[t].img令牌.screenRect().Overlaps(round)) << tokens[t].textp家族名.plainText() << " / " << b;
      }
    }
    // The seat's board finds room rather than make way, drawn close and zoomed out as the map opens, but for one under
    // a card over the map; a farm's board whose only room lies on the next farm's picture makes way.
    for (int t = 0; t < tokens.usedCount(); ++t) {
      const std::string name = tokens[t].textp家族名.plainText();
      if (name != world.clan().name() + "家") continue;
      const Rect board = tokens[t].img令牌.screenRect();
      const bool underACard =
          std::ranges::any_of(*main().mapCovers(), [&board](const Rect& cover) { return cover.Overlaps(board); });
      EXPECT_TRUE(tokens[t].root.alpha() > 0 || underACard) << name;
    }
  }
}

TEST_F(MainScreenTest, ADoneMissionPaysOnceAndTheNextOneTakesItsPlace) {
  const PlayingWorld world(*this);
  const MainUIView& view = main().uiView();
  EXPECT_EQ(view.textp任务名称.plainText(), "开垦一块水田");
  Tap(UIDefines::MainUI, "btnp任务");
  EXPECT_TRUE(IsShown<BuildMainUI>());

  UIManager::Instance().Close<BuildMainUI>();
  AddBuilding(&world.clan(), 3001000, {.cell = HexMetrics::GetNeighbor(world.clan().centerPos(), HexDirection::W)});
  main().RefreshContent();
  EXPECT_EQ(view.textp任务数量.plainText(), "(1/1)");
  const int copper = Copper();
  const int reward = Table<cfg::TbAchievenmentBuild>().Get(1)->Reward.Count;
  Tap(UIDefines::MainUI, "btnp任务");
  EXPECT_EQ(Copper(), copper + reward);
  EXPECT_EQ(view.textp任务名称.plainText(), "挖一口鱼塘");
  Tap(UIDefines::MainUI, "btnp任务");
  EXPECT_EQ(Copper(), copper + reward);
}

TEST_F(MainScreenTest, ARefreshEndsTheYearsHarvestWithoutTheYearAndReadsTheCounterAgain) {
  const PlayingWorld world(*this);
  SetActionPoints(0);
  BuildManager::Instance().SetUncollectedSaleCopper(300);
  NegativeCopperCrossYearGate::MarkPendingStarvationPenalty();
  main().TryProceedNextTurnFromIntercept();
  Step(3);
  ASSERT_FALSE(UIEngine::Instance().IsUIClickEnabled()) << "the harvest's icons fly before the year turns";
  // The copper is withheld from the counter until its icon lands, which is cut short here.
  ASSERT_NE(ShownCopper(), Copper());

  Publish(IndustryOrdersChangedEvent{});  // Something that refreshes the bubbles.
  EXPECT_EQ(ShownCopper(), Copper());
  EXPECT_TRUE(UIEngine::Instance().IsUIClickEnabled());
  Wait(2);
  EXPECT_EQ(CurrentTurn(), 1);
  EXPECT_EQ(ShownCopper(), Copper());
  EXPECT_FALSE(NegativeCopperCrossYearGate::PendingStarvationPenalty());
}

TEST_F(MainScreenTest, TheCurtainWaitsItsTimeAndOnlyAYearsOpeningAnnouncesItsStart) {
  std::vector<GameTurnEvent::EventType> seen;
  std::vector<double> times;
  const auto record = Subscribe<GameTurnEvent>([&](const GameTurnEvent& e) {
    seen.push_back(e.eventType);
    times.push_back(FrameClock::time());
  });
  const PlayingWorld world(*this);
  using T = GameTurnEvent::EventType;
  EXPECT_THAT(seen, testing::Not(testing::Contains(T::CloudStartExpend)));
  EXPECT_THAT(seen, testing::Contains(T::CloudEndExpend));

  seen.clear();
  times.clear();
  const double start = FrameClock::time();
  GameTurnManager::Instance().NextTurn();
  EXPECT_TRUE(clouds().IsCloudCovering());
  WaitUntil([this] { return !clouds().IsCloudCovering(); });
  ASSERT_THAT(seen, testing::ElementsAre(T::GameTurnEnd, T::GameTurnStart, T::CloudStartExpend, T::CloudEndExpend));
  EXPECT_GE(times[2] - start, TurnCloudUI::MIN_SHRINK_DURATION);
  // The year's matters come first; the banner follows them.
  PlayOutAfterClouds(*this);
  WaitUntil([this] { return Sees("第2年"); }, 2);
}

TEST_F(MainScreenTest, ATipRisingAsTheCurtainFallsWaitsUntilItsCloudsHaveGone) {
  const PlayingWorld world(*this);
  ShowTips("获得 1145");
  Step(3);
  ASSERT_TRUE(Sees("获得 1145"));
  GameTurnManager::Instance().NextTurn();
  ASSERT_TRUE(clouds().IsCloudCovering());
  Step();
  // The tips lie over the clouds, so only the curtain's own words may stand there.
  WaitUntil([this] {
    if (clouds().IsCloudCovering()) {
      EXPECT_FALSE(Sees("获得 1145"));
    }
    return !clouds().IsCloudCovering();
  });
  WaitUntil([this] { return Sees("获得 1145"); }, 2);
}

TEST_F(MainScreenTest, ACurtainThatAFailedYearLeftClosedIsGoneWhenItShowsAgain) {
  const PlayingWorld world(*this);
  // A year whose work threw never announced its start.
  clouds().PlayTurnAnimation();
  Wait(3);
  ASSERT_TRUE(clouds().IsCloudCovering());

  UIManager::Instance().CloseAll();
  Open<TurnCloudUI>();
  EXPECT_FALSE(clouds().IsCloudCovering());
  GameTurnManager::Instance().NextTurn();
  EXPECT_TRUE(clouds().IsCloudCovering());
  WaitUntil([this] { return !clouds().IsCloudCovering(); });
}

TEST_F(MainScreenTest, TheYearsPopupsStopWhenTheGameIsLeft) {
  const PlayingWorld world(*this, {.seed = 2});
  GameTurnManager::Instance().NextTurn();
  WaitUntil([this] { return !clouds().IsCloudCovering(); });
  // The year's affairs hold its popups until they are answered.
  PlayOutAfterClouds(*this);

  Publish(GameTurnEvent{GameTurnEvent::EventType::CloudEndExpend});
  ASSERT_TRUE(main().IsPostCloudPopupSequenceRunning());
  UIManager::Instance().CloseAll();
  EXPECT_FALSE(main().IsPostCloudPopupSequenceRunning());
}

// Boards keep their size on the screen, cells grow with the zoom: a board one cell from another stays on its own
// building when both fit inside their cells, and moves off only when they truly cover each other at this zoom.
TEST(MapNameBoards, StayOnTheirBuildingUnlessTheyCoverAnotherAtThisZoom) {
  const Vec2 seat = HexMetrics::CellToWorld({4, 4});
  const Vec2 beside = HexMetrics::CellToWorld(HexMetrics::GetNeighbor({4, 4}, HexDirection::E));
  const Vec2 below = HexMetrics::CellToWorld(HexMetrics::GetNeighbor({4, 4}, HexDirection::SE));
  struct Case {
    const char* what;
    Vec2 wanted;
    Vec2 halfSize;
    bool staysPut;
  };
  const Case cases[] = {
      {"zoomed in, the cell beside", beside, {HexMetrics::kCellWidth * 0.3f, 0.1f}, true},
      {"zoomed in, the cell below", below, {HexMetrics::kCellWidth * 0.3f, 0.1f}, true},
      {"zoomed out, the cell beside", beside, {HexMetrics::kCellWidth * 0.7f, 0.2f}, false},
      {"same cell", seat, {HexMetrics::kCellWidth * 0.3f, 0.1f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<BoardSpan> placed = {{seat, c.halfSize}};
    const Vec2 spot = FreeBoardSpot(c.wanted, c.halfSize, placed);
    if (c.staysPut) {
      EXPECT_EQ(spot, c.wanted);
    } else {
      EXPECT_NE(spot, c.wanted);
      EXPECT_FALSE(std::abs(spot.x - seat.x) < 2 * c.halfSize.x && std::abs(spot.y - seat.y) < 2 * c.halfSize.y);
      // Beside its building or below it, no farther than a row.
      EXPECT_LE(std::abs(spot.x - c.wanted.x), HexMetrics::kCellWidth / 2 + 1e-4f);
      EXPECT_LE(c.wanted.y - spot.y, HexMetrics::kRowPitch + 1e-4f);
    }
  }
}

// A bubble's round in the row below lies where a board hangs: the board steps off it, and a board with no bubble
// near stays on its building.
TEST(MapNameBoards, StepOffTheRoundOfABubble) {
  const Vec2 seat = HexMetrics::CellToWorld({4, 4});
  const Vec2 below = HexMetrics::CellToWorld(HexMetrics::GetNeighbor({4, 4}, HexDirection::SE));
  const Vec2 board{HexMetrics::kCellWidth * 0.6f, 0.15f};
  const BoardSpan round{{below.x, (seat.y + below.y) / 2}, {0.35f, 0.35f}};
  const Vec2 spot = FreeBoardSpot(seat, board, {}, {round});
  EXPECT_FALSE(std::abs(spot.x - round.center.x) < board.x + round.halfSize.x &&
               std::abs(spot.y - round.center.y) < board.y + round.halfSize.y);
  EXPECT_EQ(FreeBoardSpot(seat, board, {}, {{below + Vec2{5, 0}, round.halfSize}}), seat);
}

// Zoomed out, a board pushed off its building by the seat's board took the first clear step, half a row down onto the
// farm below it: a step may cover no more of the other buildings' pictures than the board covers at home, so the
// board finds room where those pictures leave it, or none and makes way.
TEST(MapNameBoards, StepOntoNoOtherBuildingsPicture) {
  const Vec2 farm = HexMetrics::CellToWorld({4, 4});
  const Vec2 seat = HexMetrics::CellToWorld(HexMetrics::GetNeighbor({4, 4}, HexDirection::E));
  const Vec2 board{HexMetrics::kCellWidth * 0.55f, 0.12f};
  const BoardSpan seatsBoard{seat, board};
  const Vec2 roof{HexMetrics::kCellWidth * 0.42f, 0.32f};
  std::vector<BoardSpan> roofs;
  for (const HexDirection d : kHexDirections) {
    const Cell cell = HexMetrics::GetNeighbor({4, 4}, d);
    roofs.push_back({HexMetrics::CellToWorld(cell), roof});
  }
  // Without the pictures the board takes a step onto a neighbour's; with them, a step clear of the seat's board
  // covers no more of them than home does, and a board with no such step is left where the component hides it.
  EXPECT_GT(RoofCoveredBeyond(FreeBoardSpot(farm, board, {seatsBoard}), farm, board, roofs), 0);
  const Vec2 spot = FreeBoardSpot(farm, board, {seatsBoard}, {}, roofs);
  EXPECT_FALSE(CoveredArea(spot, board, {seatsBoard}) <= 0 && RoofCoveredBeyond(spot, farm, board, roofs) > 0);
  // With the other cells empty it steps off the seat's board onto open ground.
  const Vec2 alone = FreeBoardSpot(farm, board, {seatsBoard}, {}, {roofs[0]});
  EXPECT_LE(CoveredArea(alone, board, {seatsBoard}), 0);
  EXPECT_LE(RoofCoveredBeyond(alone, farm, board, {roofs[0]}), 0);
}

// At the first view of a great house the seat's board sat a few pixels under the round of the bubble over the seat,
// and every step of the other boards lay on that round or on a neighbour's roof, so the seat had no name on the map:
// it takes a spot by its own building clear of the round, covering no more of the neighbours than at home.
TEST(MapNameBoards, TheSeatsBoardFindsRoomUnderItsBubble) {
  const Vec2 seat = HexMetrics::CellToWorld({4, 4});
  // A board wider than a cell, as zoomed out, and a round whose foot comes just onto its top.
  const Vec2 board{0.667f, 0.1875f};
  const BoardSpan round{{seat.x, seat.y + board.y + 0.36f - 0.03f}, {0.36f, 0.36f}};
  std::vector<BoardSpan> roofs;
  for (const HexDirection d : kHexDirections) {
    roofs.push_back({HexMetrics::CellToWorld(HexMetrics::GetNeighbor({4, 4}, d)), {0.364f, 0.32f}});
  }
  const Vec2 free = FreeBoardSpot(seat, board, {}, {round}, roofs);
  ASSERT_TRUE(CoveredArea(free, board, {round}) > 0 || RoofCoveredBeyond(free, seat, board, roofs) > 0)
      << "the other boards' steps leave it no room";
  const std::optional<Vec2> spot = SeatBoardSpot(seat, board, {}, {round}, roofs);
  ASSERT_TRUE(spot.has_value());
  EXPECT_LE(CoveredArea(*spot, board, {round}), 0);
  EXPECT_LE(CoveredArea(*spot, board, roofs), CoveredArea(seat, board, roofs));
  EXPECT_LE(std::abs(spot->x - seat.x), HexMetrics::kCellWidth / 2);
  EXPECT_LE(std::abs(spot->y - seat.y), HexMetrics::kRowPitch / 2);
  // With a round over the whole cell there is no such spot.
  EXPECT_FALSE(SeatBoardSpot(seat, board, {}, {{seat, {1, 1}}}, roofs).has_value());
}

}  // namespace
}  // namespace qelmara

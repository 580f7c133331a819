/*
 * Drives the industry, resource and workshop screens and holds what they display against the state
 * of the managers: stewards, upgrade costs, promised yields, the year's harvest and specialty
 * progress. Most tests own a building through the fixture, open its screen by unit id, read a
 * figure from the view, act by tapping or passing a year, and compare. The derived map fixture
 * adds a drawn world and a bought field, so that taps and long presses reach a building through
 * the map itself.
 */
#include "base/routines/frame_clock.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "gameplay/map/map_drawer.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/map/state/map_state_controller.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "support/ui/map_points.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "support/worlds/test_estate.h"
#include "ui/framework/ui_engine.h"
#include "ui/map/map_scene.h"
#include "ui/map/tile_map_utils.h"
#include "ui/screens/estate_economy/buildings/process_building_ui.h"
#include "ui/screens/estate_economy/buildings/reserved_building_screens.h"
#include "ui/screens/estate_economy/buildings/resource_building_ui.h"
#include "ui/screens/estate_economy/industry/industry_building_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "views/industry_building_ui_view.h"
#include "views/process_building_ui_view.h"
#include "views/resource_building_ui_view.h"

namespace qelmara {
namespace {

constexpr int kFarm = 2001000;
constexpr int kPaddy = 3001000;
constexpr int kMill = 3010000;
constexpr int kRice = 10001;
constexpr int kMilledRice = 20001;

// The number at the end of a text such as "稻谷 12".
int TrailingNumber(const TextPro& text) {
  // Without a space, find_last_of gives npos, and adding one wraps to 0, so the whole text is
  // parsed. "稻谷 12" yields 12; a text whose last word does not start with a number makes stoi
  // throw and fails the test.
  const std::string words = text.plainText();
  return std::stoi(words.substr(words.find_last_of(' ') + 1));
}

class BuildingScreenTest : public ScreenTest {
 protected:
  BuildingScreenTest() { Launch(); }

  BuildUnitId Own(int templateId, int level = 1) { return AddBuilding(&clan, templateId, {.level = level}).unitId(); }
  // The lookup gives null for a demolished building, so this may be asked only of one that still
  // stands.
  int LevelOf(BuildUnitId unitId) const { return BuildManager::Instance().GetBuild(unitId)->level(); }
  RoleBasic& Leader() const { return *RoleManager::Instance().GetRole(clan.leaderId()); }
  int Copper() const { return ItemManager::Instance().copper(); }

  Family& clan = StartNewWorld();
};

TEST_F(BuildingScreenTest, AStewardIsAppointedMovedAndDismissed) {
  const BuildUnitId farm = Own(kFarm);
  // The second farm is there for the transfer: the steward must end up on it and be gone from the
  // first.
  const BuildUnitId otherFarm = Own(kFarm);
  Open<IndustryBuildingUI>({farm});
  EXPECT_TRUE(Sees("效率 0%"));
  EXPECT_TRUE(Sees("0 份"));
  Tap(UIDefines::IndustryBuildingUI, "btnp名产玩法");
  EXPECT_TRUE(Sees("今年暂无可增长进度（需委派管事）"));
  TapText("确定");

  Tap(UIDefines::IndustryBuildingUI, "btnp安排管事");
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  Tap(UIDefines::RoleSelectPerfectUI, "btnpClick");
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  // The steward is read back from the farm, because the tap takes whichever role the picker
  // offers.
  const RoleBasic* steward =
      RoleManager::Instance().GetRole(BuildManager::Instance().GetIndustryNodeBuild(farm)->leaderId());
  ASSERT_NE(steward, nullptr);
  EXPECT_TRUE(Sees(steward->fullName()));
  EXPECT_TRUE(Sees("管理能力："));
  EXPECT_FALSE(Sees("效率 0%"));

  // The picker lists only the idle unless told otherwise, so a transfer is given to its answer directly.
  Open<IndustryBuildingUI>({otherFarm});
  Tap(UIDefines::IndustryBuildingUI, "btnp安排管事");
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  UIManager::Instance().GetUI<RoleSelectPerfectUI>()->uiParam()->onRoleClick(steward->id());
  Step();
  EXPECT_TRUE(Sees("调任确认"));
  TapText("确定");
  EXPECT_EQ(BuildManager::Instance().GetIndustryNodeBuild(otherFarm)->leaderId(), steward->id());
  EXPECT_FALSE(BuildManager::Instance().GetIndustryNodeBuild(farm)->hasLeader());
  EXPECT_TRUE(Sees(steward->fullName()));

  Tap(UIDefines::IndustryBuildingUI, "btnp卸任");
  EXPECT_FALSE(BuildManager::Instance().GetIndustryNodeBuild(otherFarm)->hasLeader());
  EXPECT_TRUE(Sees("尚无管事"));
}

TEST_F(BuildingScreenTest, AStewardWhoCannotBeFoundLeavesNoFaceOnTheSlot) {
  const BuildUnitId farm = Own(kFarm);
  const BuildUnitId otherFarm = Own(kFarm);
  // The slot must first show a real face, or the next opening could not reveal one left over from
  // it.
  BuildProtocol::AddLeader(farm, Leader().id());
  Open<IndustryBuildingUI>({farm});
  EXPECT_TRUE(Sees(Leader().fullName()));
  // No role has this id. It is set on the building itself rather than through BuildProtocol, to
  // get a leader that cannot be looked up.
  BuildManager::Instance().GetIndustryNodeBuild(otherFarm)->SetLeader(987654321);
  Open<IndustryBuildingUI>({otherFarm});
  EXPECT_FALSE(Sees(Leader().fullName()));
  EXPECT_FALSE(Find(UIDefines::IndustryBuildingUI, "btnp管事点击").Find("avatarRoleMask")->activeSelf());
}

TEST_F(BuildingScreenTest, AnUpgradeCostsWhatTheButtonSaysUntilTheTop) {
  ItemProtocol::AddItem(1, 100000);
  const BuildUnitId farm = Own(kFarm, 4);
  auto& screen = Open<IndustryBuildingUI>({farm});
  const int copper = Copper();
  // The price is read before the tap, since the label changes with the level. stoi takes the
  // leading number and ignores what follows it.
  const int cost = std::stoi(screen.uiView().textp升级材料.plainText());
  Tap(UIDefines::IndustryBuildingUI, "btnp建筑升级");
  EXPECT_EQ(LevelOf(farm), 5);
  EXPECT_EQ(Copper(), copper - cost);
  EXPECT_TRUE(Sees("已满级"));
  // Level 5 is the farm's top, so another tap must change neither the level nor the purse.
  Tap(UIDefines::IndustryBuildingUI, "btnp建筑升级");
  EXPECT_EQ(LevelOf(farm), 5);
  EXPECT_EQ(Copper(), copper - cost);

  const BuildUnitId paddy = Own(kPaddy, 9);
  auto& field = Open<ResourceBuildingUI>({paddy});
  const int fieldCost = std::stoi(field.uiView().textp升级材料.plainText());
  Tap(UIDefines::ResourceBuildingUI, "btnp建筑升级");
  EXPECT_EQ(LevelOf(paddy), 10);
  // Both prices come off the purse as it was before the first upgrade, which also shows that Own
  // charges nothing for the field.
  EXPECT_EQ(Copper(), copper - cost - fieldCost);
  EXPECT_TRUE(Sees("已满级"));
}

// Before paying, each screen tells what the next level yields, and the upgrade then yields just that; at the top it
// promises nothing.
TEST_F(BuildingScreenTest, TheScreensTellWhatTheNextLevelYieldsBeforeItIsPaidFor) {
  ItemProtocol::AddItem(1, 100000);
  // Gives the number after the arrow, so "→ 12" yields 12, or -1 when there is no arrow, which no
  // real yield can match. The arrow takes several bytes in UTF-8, so the offset is the string's
  // size and not a count of characters.
  const auto promised = [](const TextPro& text) {
    const std::string words = text.plainText();
    const std::size_t arrow = words.find("→ ");
    return arrow == std::string::npos ? -1 : std::stoi(words.substr(arrow + std::string("→ ").size()));
  };
  const BuildUnitId paddy = Own(kPaddy, 2);
  auto& field = Open<ResourceBuildingUI>({paddy});
  EXPECT_TRUE(Sees("升至3级后，年产稻谷"));
  const int fieldNext = promised(field.uiView().textp升级后年产);
  Tap(UIDefines::ResourceBuildingUI, "btnp建筑升级");
  ASSERT_EQ(LevelOf(paddy), 3);
  EXPECT_EQ(TrailingNumber(field.uiView().textp原料生产), fieldNext);
  EXPECT_TRUE(Sees("升至4级后"));

  const BuildUnitId mill = Own(kMill);
  auto& workshop = Open<ProcessBuildingUI>({mill});
  EXPECT_TRUE(Sees("升至2级后，年加工上限精米"));
  const int millNext = promised(workshop.uiView().textp升级后年产);
  Tap(UIDefines::ProcessBuildingUI, "btnp建筑升级");
  ASSERT_EQ(LevelOf(mill), 2);
  // The promise speaks of the yearly limit, so it is compared with the building's own capacity and
  // not with what it mills from the rice at hand.
  EXPECT_EQ(TrailingNumber(workshop.uiView().textp本建筑加工数量), millNext);

  // The workshop still promises its next level, and its text would spoil the check that no promise
  // is seen.
  UIManager::Instance().CloseAll();
  Open<ResourceBuildingUI>({Own(kPaddy, 10)});
  EXPECT_TRUE(Sees("已满级"));
  EXPECT_FALSE(Sees("升至"));
}

TEST_F(BuildingScreenTest, FieldsAndWorkshopsTakeNoSteward) {
  const BuildUnitId paddy = Own(kPaddy);
  Open<ResourceBuildingUI>({paddy});
  // The seat says so at once, and offers no picker to be refused from.
  EXPECT_TRUE(Sees("原料/加工建筑暂不安排管事"));
  // Contains compares whole texts, so the refusal above, which has these same words inside it,
  // does not count as the button's caption.
  EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("安排管事")));
  const BuildUnitId mill = Own(kMill);
  Open<ProcessBuildingUI>({mill});
  EXPECT_TRUE(Sees("原料/加工建筑暂不安排管事"));
  EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("安排管事")));
  EXPECT_FALSE(BuildManager::Instance().GetResourceBuild(paddy)->hasLeader());
}

TEST_F(BuildingScreenTest, TheScreensPromiseWhatTheYearsHarvestGives) {
  const BuildUnitId paddy = Own(kPaddy, 3);
  const BuildUnitId mill = Own(kMill);
  const int yearlyRice = TrailingNumber(Open<ResourceBuildingUI>({paddy}).uiView().textp原料生产);
  auto& workshop = Open<ProcessBuildingUI>({mill});
  const int available = TrailingNumber(workshop.uiView().textp原料生产);
  const int milled = TrailingNumber(workshop.uiView().textp加工数量);
  EXPECT_GT(milled, 0);
  EXPECT_LE(available, yearlyRice);
  // The shortage sign must show exactly when less is milled than the mill could take: 5 of 8 shows
  // it, 8 of 8 does not.
  EXPECT_EQ(workshop.uiView().go原料不足.activeSelf(), milled < TrailingNumber(workshop.uiView().textp本建筑加工数量));

  // The ledger is a forecast taken before the year passes, so that the real sale can be held
  // against it.
  const YearLedgerSnapshot ledger = YearLedgerSnapshot::BuildForPlayer();
  const auto produced = [&](int itemId) {
    for (const auto& entry : ledger.productionEntries) {
      if (entry.itemId == itemId) return entry.amount;
    }
    return 0;
  };
  EXPECT_EQ(produced(kMilledRice), milled);
  // Milling uses up rice one for one: of 12 grown with 5 milled, the ledger must list 7 rice and 5
  // milled rice.
  EXPECT_EQ(produced(kRice), yearlyRice - milled);

  UIManager::Instance().CloseAll();
  PassYears(1);
  EXPECT_EQ(BuildManager::Instance().UncollectedSaleCopperCount(), ledger.expectedSaleCopper);
  // Read only after the year has turned, so that whatever the year itself paid or earned stays out
  // of the sum and only the collected sale counts.
  const int copper = Copper();
  BuildProtocol::HarvestUncollectedSaleCopper();
  Wait(0.5f);
  EXPECT_EQ(Copper(), copper + ledger.expectedSaleCopper);
}

TEST_F(BuildingScreenTest, ANodeGainsTheSpecialtyProgressItsScreenPromises) {
  const BuildUnitId farm = Own(kFarm);
  // Without a steward the node gains nothing, and the range check on the gain would fail.
  BuildProtocol::AddLeader(farm, Leader().id());
  const BuildIndustryNode& node = *BuildManager::Instance().GetIndustryNodeBuild(farm);
  Open<IndustryBuildingUI>({farm});
  Tap(UIDefines::IndustryBuildingUI, "btnp名产玩法");
  const int gain = node.GetAnnualSpecialtyProgressGain();
  // The gain must stay below what one specialty takes, so that all of it remains as progress and,
  // from a start at zero, equals the figure after one year.
  ASSERT_TRUE(gain > 0 && gain < BuildIndustryNode::kProgressPerSpecialty);
  EXPECT_TRUE(Sees(fmt::format("今年可增长 {} 点名产进度", gain)));
  UIManager::Instance().CloseAll();
  PassYears(1);
  EXPECT_EQ(node.specialtyProgress(), gain);
}

TEST_F(BuildingScreenTest, ScreensCloseWithoutTheirBuilding) {
  UIManager::Instance().Show<IndustryBuildingUI>();
  Step(3);
  EXPECT_FALSE(IsShown<IndustryBuildingUI>());

  const BuildUnitId mill = Own(kMill);
  Open<ProcessBuildingUI>({mill});
  // The building goes while its screen is open, and the next opening is given an id that no longer
  // leads anywhere.
  BuildProtocol::DemolishProcessBuild(clan.familyId(), mill);
  Open<ProcessBuildingUI>({mill});
  EXPECT_FALSE(IsShown<ProcessBuildingUI>());
}

// They are drawn as laid out and keep no behaviour, not even their close button.
TEST_F(BuildingScreenTest, TheReservedScreensOpenAsLaidOut) {
  Open<AncillaryBuildingUI>();
  Tap(UIDefines::AncillaryBuildingUI, "btnpClose");
  EXPECT_TRUE(IsShown<AncillaryBuildingUI>());
  for (const UIDefines screen : {UIDefines::BuildItemFillUI, UIDefines::BuildStuffUI, UIDefines::OutBuildingUI}) {
    UIManager::Instance().Show(screen);
    Step(3);
    EXPECT_TRUE(UIManager::Instance().IsUIShow(screen)) << ToString(screen);
  }
}

// The real world drawn on screen, taking taps, with a field of the player's in view.
class EstateMapTest : public BuildingScreenTest {
 protected:
  // The base fixture and all members are ready before this body runs, so the field already exists
  // when the map is drawn. The camera is then centred on it, because TapField needs it at a point
  // on the screen.
  EstateMapTest() {
    UIEngine::Instance().gameStartBg().SetActive(false);
    MapDrawer::DrawAll();
    states.ChangeState2Normal();
    scene.cameraMovement().SetCameraPositionAndZoom(TileMapUtils::GetWorldPositionFromGrid(paddy.pos()), 3);
    Step();
  }

  void TapField(float holdSeconds = 0) {
    TapAt(ScreenPointOf(paddy.pos()), holdSeconds);
    Wait(0.5f);
  }

  // A cell next to the estate, bought for the field.
  Cell BuyFreeCell() {
    ItemProtocol::AddItem(1, 100000);
    // The surface is tested first, so no copper goes on a cell that cannot be built on. The first
    // purchase ends the search, so one cell at most is bought.
    for (const Cell cell : clan.GetNeighbors()) {
      if (MapBuildTerrain::IsBuildableSurface(cell) && MapProtocol::BuyPos(clan.familyId(), cell)) return cell;
    }
    // ASSERT cannot be used in a function that returns a value. Thrown while the members are
    // initialised, this stops the fixture from being built and fails the test.
    throw std::logic_error("No cell beside the estate can be bought.");
  }

  MapScene scene;
  MapStateController& states = MapStateController::Instance();
  // Runs the map states on each frame update, without which taps and holds would not be carried
  // on. Being declared after scene, it is destroyed before it.
  Subscription tick = FrameClock::OnUpdate([this] { states.Update(); });
  // Members are initialised in order of declaration, and BuyFreeCell relies only on clan, which
  // belongs to the base and is ready by now.
  const BuildBasic& paddy = AddBuilding(&clan, kPaddy, {.cell = BuyFreeCell()});
  // Copied out so that the building can still be asked for after it is demolished, when the
  // reference must no longer be used.
  const BuildUnitId paddyId = paddy.unitId();
};

TEST_F(EstateMapTest, TappingABuildingOpensItsScreen) {
  TapField();
  ASSERT_TRUE(IsShown<ResourceBuildingUI>());
  EXPECT_EQ(UIManager::Instance().GetUI<ResourceBuildingUI>()->uiParam()->buildUnitId, paddyId);
}

TEST_F(EstateMapTest, ALongPressAndTheOverlayDemolishABuilding) {
  const int copper = Copper();
  // The length of the press decides: 0.9 seconds must enter the editor, where the plain tap of the
  // test above opens the building's screen.
  TapField(0.9f);
  ASSERT_EQ(states.GetCurMapState(), MapState::Editor);
  Wait(1);
  Tap(UIDefines::MapEditorUI, "btnp摧毁");
  EXPECT_TRUE(Sees("请问是否摧毁该建筑"));
  TapText("确定");
  EXPECT_EQ(BuildManager::Instance().GetBuild(paddyId), nullptr);
  // Demolishing has to give some copper back; the amount is left open.
  EXPECT_GT(Copper(), copper);
}

}  // namespace
}  // namespace qelmara

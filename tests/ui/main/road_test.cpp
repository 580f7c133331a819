/*
 * Plays the game through taps from the main menu to the fourth turn, leaves to the menu, continues
 * and compares the loaded world with the one left. Each helper starts from the screen the one
 * before it leaves, so their order matters. BuyLand passes the bought cell on through `bought`,
 * and EndYear passes the head count on through `aliveAtSave`; both are checked again after the
 * load.
 */
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/newgame/load_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "persistence/slots/save_slot_manager.h"
#include "support/ui/after_clouds.h"
#include "support/ui/build_palette_boxes.h"
#include "support/ui/screen_test.h"
#include "ui/screens/estate_economy/buildings/build_main_ui.h"
#include "ui/screens/estate_economy/map_edit/map_editor_ui.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/main/turn_cloud_ui.h"
#include "ui/screens/main/year_ledger_ui.h"
#include "ui/screens/news_events_court/events/game_task_narrative_ui.h"
#include "ui/screens/news_events_court/events/game_task_preparation_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "views/build_building_box_view.h"
#include "views/game_task_preparation_ui_view.h"
#include "views/game_task_role_box_view.h"

namespace qelmara {
namespace {

constexpr int kPaddyField = 3001000;
// The turn the test stops at, not the number of years it ends: from turn 1 the loop runs for years
// 1, 2 and 3 and leaves turn 4.
constexpr int kYears = 4;

// The whole road as a new player taps it: menu, character, story, slot, map, land, a field, years, and back.
class RoadTest : public ScreenTest {
 protected:
  void SetUp() override {
    LaunchToSplash();
    WaitUntil([this] { return IsShown<MainMenuUI>(); });
  }

  void WaitForCurtain() {
    WaitUntil([] { return !UIManager::Instance().GetUI<TurnCloudUI>()->IsCloudCovering(); });
    Wait(1);
  }

  void CreateCharacter() {
    TapText("新的开始");
    Tap(UIDefines::RoleAvatarGenerationUI, "btnp下一步");
    Tap(UIDefines::RoleConfirmGenerationUI, "btnp随机");
    Tap(UIDefines::RoleConfirmGenerationUI, "btnp下一步");
    TapText("确定");
    // A failed ASSERT returns from the helper it stands in, not from the test, and needs that
    // helper to return void.
    ASSERT_TRUE(IsShown<OpeningBlackUI>());
  }

  void ListenToTheStory() {
    Tap(UIDefines::OpeningBlackUI, "btnpClick");
    Tap(UIDefines::OpeningBlackUI, "btnpClick");
    Tap(UIDefines::DialogUI, "btnp下一步");
    TapText("耕读人家");
    Tap(UIDefines::DialogUI, "btnp下一步");
    TapText("能写会算");
    Tap(UIDefines::DialogUI, "btnp下一步");
    TapText("不必了");
    Tap(UIDefines::DialogUI, "btnp下一步");
    ASSERT_TRUE(IsShown<SaveSlotUI>());
  }

  // A neighbour of the mansion that can be bought.
  void BuyLand() {
    Tap(UIDefines::MainUI, "btnp更多");
    Tap(UIDefines::MainUI, "btnp买地");
    Wait(0.5f);
    auto& overlay = *UIManager::Instance().GetUI<MapEditorUI>();
    const Cell home = FamilyManager::Instance().myFamily()->centerPos();
    for (const Cell cell : HexMetrics::GetNeighbors(home)) {
      // A neighbour without a buy button gives no rect and is passed over; the first hit ends the
      // search. With no hit `bought` stays empty, and the test stops at its ASSERT before reading
      // it.
      if (const auto price = overlay.TryGetBuyButtonRect(cell)) {
        TapAt(price->center());
        TapText("确定");
        bought = cell;
        break;
      }
    }
    Tap(UIDefines::MapEditorUI, "btnp完成");
  }

  void BuildField() {
    Tap(UIDefines::MainUI, "btnp营造");
    Tap(UIDefines::BuildMainUI, "btnp原料");
    // FieldEntry reads the palette as it is shown, so the category must be tapped first. No cell
    // is picked here, yet the test expects the field on the bought one.
    Tap(UIDefines::BuildMainUI, "btnp营造", FieldEntry());
    Wait(0.5f);
    Tap(UIDefines::MapEditorUI, "btnp放置");
    Wait(0.5f);
  }

  int FieldEntry() {
    // The palette's build buttons, top first; the field is the one whose box it is.
    auto* box = ShownPaletteBox(kPaddyField);
    // The build buttons share one name, so they are told apart by address: if the field's is third
    // from the top, 0 and 1 miss and 2 is returned. Nothing else here ends the loop, so the field
    // must be listed.
    for (int nth = 0;; ++nth) {
      if (&Find(UIDefines::BuildMainUI, "btnp营造", nth) == &box->btnp营造) return nth;
    }
  }

  // Answers whatever the checks ask, as a player who only wants the year to end.
  // The opening task: its marker on the seat, the first member sent, the storeroom searched.
  void PlayOpeningTask() {
    Tap(UIDefines::MainUI, "btnp领取");
    ASSERT_TRUE(IsShown<GameTaskPreparationUI>());
    Tap(UIManager::Instance().GetUI<GameTaskPreparationUI>()->uiView().goGameTaskRoleBox[0].btnp点击);
    Tap(Find(UIDefines::RoleSelectPerfectUI, "textpName", 0));
    TapText("开始");
    ASSERT_TRUE(IsShown<GameTaskNarrativeUI>());
    GameTaskNarrativeUI& narrative = *UIManager::Instance().GetUI<GameTaskNarrativeUI>();
    // Twenty taps bound the walk, so a story that never offers its choice cannot hold this loop
    // forever.
    for (int i = 0; i < 20 && !Sees("<-- 请选择 -->"); ++i) Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
    TapText("搜寻后院库房");
    for (int i = 0; i < 20 && !narrative.isDone(); ++i) Tap(UIDefines::GameTaskNarrativeUI, "btnpClick");
    Tap(UIDefines::GameTaskNarrativeUI, "btnpClose");
    EXPECT_TRUE(GameEventManager::Instance().IsGraphFinished(GameEventManager::Instance().GetOpeningGuideGraphId()));
  }

  void EndYear() {
    const int year = CurrentTurn();
    Tap(UIDefines::MainUI, "btnp下一回合");
    // Each round answers whichever question is up, the ledger before a notice. A round with
    // nothing to answer steps on and still counts toward the ten; a turn that has not changed by
    // then is left to the WaitUntil below.
    for (int answer = 0; CurrentTurn() == year && answer < 10; ++answer) {
      if (IsShown<YearLedgerUI>()) {
        TapText("采买并跨年");
        if (Sees("确定")) TapText("确定");
      } else if (UIManager::Instance().IsUIShow(UIDefines::NotifyUI)) {
        TapText("下一年");
      } else {
        Step();
      }
    }
    WaitUntil([year] { return CurrentTurn() == year + 1; });
    WaitForCurtain();
    while (UIManager::Instance().IsUIShow(UIDefines::NotifyUI)) TapText("确定");
    // The year's end has saved; what the sudden events change after it is the next year's to save.
    aliveAtSave = FamilyManager::Instance().myFamily()->GetAliveRoleCount();
    PlayOutAfterClouds(*this);
  }

  std::optional<Cell> bought;
  int aliveAtSave = 0;
};

TEST_F(RoadTest, ANewPlayerPlaysSeveralYearsQuitsAndFindsTheSameWorld) {
  CreateCharacter();
  ListenToTheStory();
  Tap(UIDefines::SaveSlotUI, "btnp保存", 0);
  WaitUntil([] { return LoadManager::Instance().isInGame() && !LoadManager::Instance().isLoading(); });
  WaitForCurtain();
  ASSERT_TRUE(IsShown<MainUI>());
  const Family& clan = *FamilyManager::Instance().myFamily();

  PlayOpeningTask();
  BuyLand();
  ASSERT_TRUE(bought.has_value());
  EXPECT_TRUE(clan.ExistPos(*bought));
  BuildField();
  EXPECT_NE(BuildManager::Instance().GetSurfaceBuild(*bought), nullptr);

  for (int year = 1; year < kYears; ++year) EndYear();
  EXPECT_EQ(CurrentTurn(), kYears);
  // Kept as a string of its own, so it does not depend on the role once the world is left.
  const std::string founder = RoleManager::Instance().mainRole()->fullName();
  const int people = aliveAtSave;

  Tap(UIDefines::MainUI, "btnp设置");
  Tap(UIDefines::SettingUI, "btnp返回主菜单");
  TapText("确定");
  WaitUntil([this] { return IsShown<MainMenuUI>() && !LoadManager::Instance().isLoading(); });

  TapText("继续游戏");
  WaitUntil([] { return LoadManager::Instance().isInGame() && !LoadManager::Instance().isLoading(); });
  WaitForCurtain();
  EXPECT_EQ(CurrentTurn(), kYears);
  EXPECT_EQ(RoleManager::Instance().mainRole()->fullName(), founder);
  // Asked for anew, since `clan` was taken before the world was left and loaded again.
  const Family& again = *FamilyManager::Instance().myFamily();
  EXPECT_EQ(again.GetAliveRoleCount(), people);
  EXPECT_TRUE(again.ExistPos(*bought));
  EXPECT_NE(BuildManager::Instance().GetSurfaceBuild(*bought), nullptr);
}

}  // namespace
}  // namespace qelmara

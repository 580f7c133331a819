#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/newgame/load_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "persistence/save_utils.h"
#include "persistence/slots/save_slot_manager.h"
#include "support/files/temporary_data_dir.h"
#include "support/fresh_game.h"
#include "support/ui/tap_driver.h"
#include "ui/screens/clan/family_tree/family_tree_ui.h"
#include "ui/screens/clan/family_tree/family_tree_ui_role_show_controller.h"
#include "ui/screens/clan/my_family_main_ui.h"
#include "ui/screens/clan/rival_clans/family_main_ui.h"
#include "ui/screens/clan/succession/heir_select_ui.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/main/turn_cloud_ui.h"
#include "ui/screens/news_events_court/court/keju_select_ui.h"
#include "ui/screens/news_events_court/events/game_task_roll_ui.h"
#include "ui/screens/news_events_court/events/sudden_event_ui.h"
#include "ui/screens/people/role_global_focus_ui.h"
#include "ui/screens/popups/notify_ui.h"
#include "views/sudden_event_ui_view.h"

namespace qelmara {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSlot = 1;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// From the tap to the first frame that shows its answer.
template <typename Action>
double TimeTap(TapDriver& ui, Action tap) {
  const auto start = Clock::now();
  tap();
  ui.Step();
  ui.host().Render();
  return MillisecondsSince(start);
}

void Picture(TapDriver& ui, const fs::path& folder, const std::string& name) {
  if (!folder.empty()) ui.host().Capture().Save(folder / (name + ".png"));
}

// What the slot left open as the curtain parts (a succession, a sudden event and its dice, a notice) answered as a
// player would, the first way offered, since the taps below must reach the main screen.
void AnswerWhatTheSlotLeftOpen(TapDriver& ui) {
  const UIManager& screens = UIManager::Instance();
  for (int step = 0; step < 100; ++step) {
    if (ui.IsShown<HeirSelectUI>()) {
      ui.Tap(UIDefines::HeirSelectUI, "btnpClick");
    } else if (ui.IsShown<GameTaskRollUI>()) {
      ui.Tap(UIDefines::GameTaskRollUI, "btnp拉杆朝上");
      ui.Tap(UIDefines::GameTaskRollUI, "btnp跳过");
      ui.Tap(UIDefines::GameTaskRollUI, "btnp确认");
    } else if (ui.IsShown<SuddenEventUI>()) {
      ui.Tap(screens.GetUI<SuddenEventUI>()->uiView().goSuddenEventBtnBox1[0].btnp按钮);
    } else if (ui.IsShown<NotifyUI>()) {
      engine::Node* confirm = screens.GetUI<NotifyUI>()->TryGetConfirmButtonRect();
      confirm != nullptr ? ui.Tap(*confirm) : ui.Tap(UIDefines::NotifyUI, "btnpClose");
    } else if (!screens.GetUI<MainUI>()->IsPostCloudPopupSequenceRunning()) {
      return;
    }
    ui.Wait(0.3f);
  }
  throw std::runtime_error("What the slot left open could not be answered.");
}

// The main screen with nothing over it, as the player has it after the year's popups.
void BackToMainScreen(TapDriver& ui) {
  UIManager::Instance().CloseAllExcept(std::array{UIDefines::MainUI});
  ui.Wait(0.5f);
}

// The clan with the most living people but the player's.
FamilyId LargestRival() {
  const Family* largest = nullptr;
  for (const Family* clan : FamilyManager::Instance().GetNpcFamilies()) {
    if (largest == nullptr || clan->GetAliveRoleCount() > largest->GetAliveRoleCount()) largest = clan;
  }
  return largest == nullptr ? 0 : largest->familyId();
}

// A slot grown by the long-play run (QELMARA_GROWN_SLOT names its save folder, with slot 1 and the global file),
// continued as from the menu, and each screen that a long game weighs on most tapped once. Under a display it is a real
// window; QELMARA_GROWN_SHOTS names a folder for the pictures.
void GrownSlotTaps(benchmark::State& state) {
  const char* grown = std::getenv("QELMARA_GROWN_SLOT");
  if (grown == nullptr) return state.SkipWithError("QELMARA_GROWN_SLOT names no slot folder.");
  const char* shots = std::getenv("QELMARA_GROWN_SHOTS");
  const fs::path folder = shots == nullptr ? fs::path() : fs::path(shots);
  if (!folder.empty()) fs::create_directories(folder);

  const TemporaryDataDir dataDir;
  TapDriver ui(std::getenv("DISPLAY") == nullptr);
  ui.Launch();
  const fs::path slot = SaveUtils::GetSaveFilePath(SaveSlotManager::GetSlotName(kSlot));
  fs::create_directories(slot.parent_path());
  for (const fs::directory_entry& file : fs::directory_iterator(grown)) {
    if (file.is_regular_file()) fs::copy_file(file, slot.parent_path() / file.path().filename());
  }

  const auto loadStart = Clock::now();
  LoadManager::Instance().StartOldGame(kSlot);
  ui.WaitUntil(
      [] {
        const LoadManager& loads = LoadManager::Instance();
        const auto* clouds = UIManager::Instance().GetUI<TurnCloudUI>();
        return !loads.isLoading() && loads.isInGame() && UIManager::Instance().IsUIShow<MainUI>() &&
               (clouds == nullptr || !clouds->IsCloudCovering());
      },
      900);
  state.counters["load_ms"] = MillisecondsSince(loadStart);
  ui.Wait(2);
  AnswerWhatTheSlotLeftOpen(ui);
  state.counters["people"] = static_cast<double>(RoleManager::Instance().GetRoleList().size());
  state.counters["living"] = RoleManager::Instance().CountAliveRoles();
  Picture(ui, folder, "Grown_Loaded");

  for (auto _ : state) {
    BackToMainScreen(ui);
    Picture(ui, folder, "Grown_MainUI");
    state.counters["main_clan_ms"] = TimeTap(ui, [&] { ui.Tap(UIDefines::MainUI, "btnp家族"); });
    Picture(ui, folder, "Grown_MyFamilyMainUI");

    BackToMainScreen(ui);
    state.counters["people_list_ms"] = TimeTap(ui, [&] { ui.Tap(UIDefines::MainUI, "btnp寻访"); });
    ui.Wait(0.5f);
    state.counters["people_all_ms"] = TimeTap(ui, [&] { ui.Tap(UIDefines::RoleGlobalFocusUI, "btnp全局"); });
    ui.Wait(0.5f);
    Picture(ui, folder, "Grown_RoleGlobalUI");
    state.counters["people_sort_ms"] = TimeTap(ui, [&] { ui.Tap(UIDefines::RoleGlobalUI, "btnp礼"); });
    Picture(ui, folder, "Grown_RoleGlobalUI_Sorted");
    state.counters["people_filter_ms"] = TimeTap(ui, [&] { ui.Tap(UIDefines::RoleGlobalUI, "btnp包含已工作"); });
    Picture(ui, folder, "Grown_RoleGlobalUI_Filtered");

    BackToMainScreen(ui);
    const RoleBasic* leader = RoleManager::Instance().GetMyRole();
    const auto treeStart = Clock::now();
    state.counters["tree_open_ms"] =
        TimeTap(ui, [&] { ui.Open<FamilyTreeUI>({.genealogyId = leader->genealogyId(), .showRoleId = leader->id()}); });
    // The faces in view arrive over the next frames, those in the middle first.
    const auto& tree = *UIManager::Instance().GetUI<FamilyTreeUI>()->roleShowController();
    const auto awaitFaces = [&] {
      while (tree.facesLeftInView()) {
        ui.Step();
        ui.host().Render();
      }
    };
    awaitFaces();
    state.counters["tree_faces_ms"] = MillisecondsSince(treeStart);
    ui.Wait(0.5f);
    Picture(ui, folder, "Grown_FamilyTreeUI");
    const auto tapStart = Clock::now();
    state.counters["tree_tap_ms"] = TimeTap(ui, [&] { ui.Tap(UIDefines::FamilyTreeUI, "btnp头像框", 0); });
    // The tap brings the root into view, and the faces around it arrive as they did at the opening.
    awaitFaces();
    state.counters["tree_tap_faces_ms"] = MillisecondsSince(tapStart);
    Picture(ui, folder, "Grown_FamilyTreeUI_Tapped");
    // The root's sheet and life: in a grown slot, a long-dead ancestor read out of the blocks of the dead.
    state.counters["root_sheet_ms"] = TimeTap(ui, [&] { ui.Tap(UIDefines::FamilyTreeToastUI, "btnp查看角色"); });
    ui.Wait(0.5f);
    Picture(ui, folder, "Grown_RoleUI_Root");
    state.counters["root_life_ms"] = TimeTap(ui, [&] { ui.Tap(UIDefines::RoleUI, "btnp日志"); });
    ui.Wait(0.5f);
    Picture(ui, folder, "Grown_RoleHistoryUI_Root");

    BackToMainScreen(ui);
    const FamilyId rival = LargestRival();
    state.counters["rival_open_ms"] = TimeTap(ui, [&] { ui.Open<FamilyMainUI>({.familyId = rival}); });
    ui.Wait(0.5f);
    Picture(ui, folder, "Grown_FamilyMainUI");
    state.counters["rival_members_ms"] = TimeTap(ui, [&] { ui.Tap(UIDefines::FamilyMainUI, "btnp族人总览"); });
    ui.Wait(0.5f);
    Picture(ui, folder, "Grown_FamilyMainUI_Members");

    // The examination ranks every member of age by the chance of passing.
    BackToMainScreen(ui);
    state.counters["keju_open_ms"] = TimeTap(ui, [&] { ui.Open<KejuSelectUI>({.isCivil = true}); });
    ui.Wait(0.5f);
    Picture(ui, folder, "Grown_KejuSelectUI");
  }
}

BENCHMARK(GrownSlotTaps)->Setup(StartFreshGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qelmara

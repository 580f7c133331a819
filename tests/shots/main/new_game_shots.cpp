/*
 * Plays the opening of a new game by tapping through its screens, and takes pictures of that path,
 * the save list, the settings and the GM screen. PlayIntoNewGame is the common start: the save
 * list shots run it to get a save on disk, then go back to the main menu and open the list from
 * there. Steps that finish in their own time are waited for by condition.
 */
#include "app/rules/local_platform.h"
#include "base/paths.h"
#include "core/scene_values.h"
#include "engine/widgets/scroll/scroll_area.h"
#include "gameplay/newgame/load_manager.h"
#include "persistence/cloud/tap_tap_cloud_save_service.h"
#include "persistence/save_utils.h"
#include "persistence/slots/save_slot_manager.h"
#include "platform/tap_tap_engine.h"
#include "shots/shot.h"
#include "support/recorders/log_capture.h"
#include "support/worlds/new_world.h"
#include "ui/screens/main/console/gm_ui.h"
#include "ui/screens/main/front_end/opening_black_ui.h"
#include "ui/screens/main/front_end/save_slot_ui.h"
#include "ui/screens/main/front_end/setting_ui.h"

namespace qelmara {
namespace {

// The taps are the same either way; save only decides whether the pictures on the way are taken.
// It returns once the game is entered, so a caller can open screens or leave for the menu at once.
void PlayIntoNewGame(ShotDriver& ui, bool save) {
  ui.Open<OpeningBlackUI>({MakeChoices()});
  ui.Wait(2);
  if (save) ui.Save("OpeningBlackUI_Typing", 0);
  ui.Tap(UIDefines::OpeningBlackUI, "btnpClick");
  if (save) ui.Save("OpeningBlackUI");
  ui.Tap(UIDefines::OpeningBlackUI, "btnpClick");
  if (save) ui.Save("DialogUI_Opening");
  ui.Tap(UIDefines::DialogUI, "btnp下一步");
  if (save) ui.Save("DialogUI_OpeningOrigins");
  ui.TapText("行商子弟");
  ui.Tap(UIDefines::DialogUI, "btnp下一步");
  ui.TapText("能写会算");
  ui.Tap(UIDefines::DialogUI, "btnp下一步");
  if (save) ui.Save("DialogUI_OpeningGuide");
  ui.TapText("不必了");
  ui.Tap(UIDefines::DialogUI, "btnp下一步");
  if (save) ui.Save("SaveSlotUI_Pick");
  ui.Tap(UIDefines::SaveSlotUI, "btnp保存", 1);
  ui.WaitUntil([] { return LoadManager::Instance().isInGame(); });
}

}  // namespace

SHOT(NewGameRoad) {
  PlayIntoNewGame(ui, true);
  ui.Save("NewGameMap", 1);
}

SHOT(SaveSlotUI_Cloud) {
  SceneValues::Current().clientId = SceneValues::Current().clientToken = "local";
  LocalPlatform::Instance().PlugIn();
  TapTapEngine::Instance().StartLogin();
  ui.WaitUntil([] { return TapTapCloudSaveService::Instance().IsLoggedIn(); });
  PlayIntoNewGame(ui, false);
  // Leaving waits for the cloud service to fall idle, so the list below is not opened in the
  // middle of its work.
  ui.WaitUntil([] { return !TapTapCloudSaveService::Instance().IsBusy(); });
  LoadManager::Instance().ReturnToMainMenu();
  ui.WaitUntil([] { return UIManager::Instance().IsUIShow<MainMenuUI>(); });
  ui.TapText("读取存档");
  ui.WaitUntil([&ui] { return !ui.Sees("正在查询云端备份…"); });
  ui.Save("SaveSlotUI_Cloud", 5);
  ui.Tap(UIDefines::SaveSlotUI, "btnp删除本机", 0);
  ui.Save("NotifyUI_DeleteLocal");
  ui.TapText("删除本机");
  ui.WaitUntil([&ui] { return ui.Sees("仅有云端备份") && !ui.Sees("正在查询云端备份…"); });
  ui.Save("SaveSlotUI_CloudOnly", 5);
}

// A slot whose file is a link to a sound slot outside the save folder is refused like any broken one.
SHOT(SaveSlotUI_LinkedSlot) {
  PlayIntoNewGame(ui, false);
  LoadManager::Instance().ReturnToMainMenu();
  ui.WaitUntil([] { return UIManager::Instance().IsUIShow<MainMenuUI>(); });
  // The search has no upper end: it relies on the play above having left a save.
  int slot = 1;
  while (!SaveUtils::SaveExists(SaveSlotManager::GetSlotName(slot))) ++slot;
  const std::filesystem::path file = SaveUtils::GetSaveFilePath(SaveSlotManager::GetSlotName(slot));
  const std::filesystem::path outside = DataDir() / file.filename();
  // The move comes first because create_symlink fails where a file already stands; it takes the
  // target first and the link second.
  std::filesystem::rename(file, outside);
  std::filesystem::create_symlink(outside, file);

  const LogCapture refusal;
  ui.TapText("读取存档");
  ui.Wait(1);
  ui.Tap(UIDefines::SaveSlotUI, "btnp读取");
  // Waits for loading to end, not for isInGame, which a refused load would not reach.
  ui.WaitUntil([] { return !LoadManager::Instance().isLoading(); });
  ui.Save("SaveSlotUI_LinkedSlot", 0.3f);
}

SHOT(SaveSlotUI) {
  PlayIntoNewGame(ui, false);
  LoadManager::Instance().ReturnToMainMenu();
  ui.WaitUntil([] { return UIManager::Instance().IsUIShow<MainMenuUI>(); });
  ui.TapText("读取存档");
  ui.Save("SaveSlotUI", 5);  // After the save's tips have faded.
}

}  // namespace qelmara

namespace qelmara {

SHOT(GmUI) {
  ui.Open<GmUI>();
  ui.Type(ui.Find(UIDefines::GmUI, "input搜索"), "AddItem=1 10000");
}

}  // namespace qelmara

namespace qelmara {

SHOT(SettingUI) {
  PlayIntoNewGame(ui, false);
  ui.Wait(3);
  ui.Open<SettingUI>();
  ui.Save("SettingUI");
  // 0 is the foot of the scroll range. A widget of another type throws std::bad_cast here, since
  // the cast is to a reference.
  dynamic_cast<engine::ScrollArea&>(ui.Find(UIDefines::SettingUI, "scroll设置")).SetVerticalNormalizedPosition(0);
  ui.Save("SettingUI_Bottom");
}

}  // namespace qelmara

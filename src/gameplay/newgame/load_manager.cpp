/*
 * Runs the two loading jobs, for a new game and for a saved slot, and the way back to the menu.
 * Each job is a routine that loads the scene and then the event graphs, builds or reads the world,
 * and shares the drawing steps in ShowGame, while the loading screen reads its progress and text.
 * Success ends in OnLoadEnd, which clears the loading flag before play is handed over. A failure
 * goes through AbortLoadAndReturnToMainMenu instead, which first cuts the tie to the save slot and
 * then takes the world down.
 */
#include "gameplay/newgame/load_manager.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "base/diagnostics/errors.h"
#include "base/diagnostics/log.h"
#include "core/event_manager.h"
#include "core/notify/notify_manager.h"
#include "core/preferences.h"
#include "core/turn/game_init_manager.h"
#include "core/turn/game_turn_event.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/map_drawer.h"
#include "gameplay/map/state/map_state_controller.h"
#include "gameplay/newgame/guide_manager.h"
#include "gameplay/newgame/load_data.h"
#include "gameplay/newgame/load_presenter.h"
#include "gameplay/progress/commercialization_mgr.h"
#include "persistence/save_manager.h"
#include "persistence/slots/save_slot_manager.h"
#include "platform/ads/ad_privacy_settings.h"
#include "platform/privacy_config_engine.h"

namespace qelmara {
namespace {

constexpr float kCameraSeconds = 0.1f;
constexpr char kNewGameFailedTip[] = "开局失败，已返回主菜单";
constexpr char kLoadFailedTip[] = "存档加载失败，已返回主菜单";

// A new game starts from a clean store, but keeps the player's sound, consent and advertising choices.
void ClearPreferences() {
  static const std::array<std::string, 6> kKept{"MusicVolume",
                                                "SFXVolume",
                                                "MusicMute",
                                                "SFXMute",
                                                PrivacyConfigEngine::PRIVACY_AGREE_KEY,
                                                AdPrivacySettings::PersonalizedAdsKey};
  Preferences::Instance().DeleteAllExcept(kKept);
}

// Throws when no presenter is set, so the calls below need no null check of their own; inside a
// job's try block this counts as a failed load.
ILoadPresenter& Presenter() {
  ILoadPresenter* presenter = LoadManager::Instance().presenter();
  if (presenter == nullptr) throw InvalidOperationError("Nothing can show a game.");
  return *presenter;
}

Routine LoadWorldScene() { co_await Presenter().LoadMainScene(); }

// The graphs must be there before anything in the world can start an event.
Routine LoadEventGraphs() {
  GameEventManager& events = GameEventManager::Instance();
  events.LoadGraphsAsync();
  // Waits for either flag, because after a failure the graphs may never count as loaded and
  // waiting for that alone would not end. The throw below then reaches the handler in Run.
  co_await WaitUntil([&events] { return events.IsGraphsLoaded() || events.HasGraphLoadFailed(); });
  if (!events.IsGraphsLoaded()) throw InvalidOperationError("The event graphs could not be loaded.");
}

void DrawWorld() {
  MapDrawer::RebuildBuildLayers();
  MapDrawer::RebuildAllBorders();
}

// What both kinds of loading do once the world is on screen.
void HandOverToPlayer() { MapStateController::Instance().ChangeState2Normal(); }

// Without a player family the camera stays where it is, but the curtain still opens and
// GamePreDone is still published.
void ShowWorldToPlayer() {
  Presenter().PlayCurtainOpening();
  if (const Family* family = FamilyManager::Instance().myFamily()) {
    Presenter().MoveCameraTo(family->centerPos(), kCameraSeconds);
  }
  Publish(GameTurnEvent{GameTurnEvent::EventType::GamePreDone});
}

// The shared part of both jobs: the bar and its line.
class LoadJob : public ILoadData {
 public:
  float loadProgress() const override { return loadProgress_; }
  std::string loadText() const override { return loadText_; }

 protected:
  void OnLoadStart() {
    LoadManager::Instance().BeginJob();
    loadText_.clear();
    loadProgress_ = 0;
  }

  // The last steps of both a new game and a loaded slot; only their progress marks differ. The caller then ends the
  // load.
  Routine ShowGame(float afterDrawing, float afterWorld) {
    // The screens open before the slow steps, so they can get ready while the map is drawn; the
    // wait for them comes last.
    Presenter().OpenGameScreens();
    loadText_ = "正在加载画笔...";
    co_await Presenter().LoadMapDrawing();
    loadProgress_ = afterDrawing;
    loadText_ = "正在绘制世界...";
    DrawWorld();
    loadProgress_ = afterWorld;
    loadText_ = "正在加载云...";
    co_await WaitUntil([] { return Presenter().AreGameScreensReady(); });
    loadProgress_ = 1;
    // Gives the full bar a frame before the caller closes the loading screen.
    co_await NextFrame();
  }

  float loadProgress_ = 0;
  std::string loadText_;
};

}  // namespace

// Builds a new world from the choices of character creation and the opening story.
class LoadNewGameData : public LoadJob {
 public:
  explicit LoadNewGameData(NewSaveData newSaveData) : newSaveData_(std::move(newSaveData)) {}

  // The routine works on this object's members across many frames. Holding self in the coroutine
  // frame keeps the job alive until the end, even if the loading screen has let go of it.
  Routine Run(std::shared_ptr<LoadNewGameData> self) {
    OnLoadStart();
    ClearPreferences();
    try {
      loadText_ = "正在加载地图...";
      co_await LoadWorldScene();
      loadProgress_ = 0.5f;
      loadText_ = "正在加载事件...";
      co_await LoadEventGraphs();

      loadProgress_ = 0.6f;
      const auto handle = SaveManager::Instance().NewGame(newSaveData_);
      // The handle is looked at once a frame. Either flag ends the loop, so a failed build does
      // not leave the player waiting; with progress 3 and count 12 the text shows [3/12].
      while (!handle->isDone && !handle->isFailed) {
        loadText_ = fmt::format("正在初始化世界[{}/{}]...", handle->progress, handle->count);
        co_await NextFrame();
      }
      if (handle->isFailed) throw InvalidOperationError("The new world could not be built.");
      loadProgress_ = 0.7f;
      co_await NextFrame();

      co_await ShowGame(0.8f, 0.9f);
      OnLoadEnd();
    } catch (const std::exception& error) {
      LogError("[LoadManager] 新游戏加载失败: {}", error.what());
      failed_ = true;
    }
    // A routine cannot await inside its handler.
    if (failed_) co_await LoadManager::Instance().AbortLoadAndReturnToMainMenu(kNewGameFailedTip);
    (void)self;
  }

 private:
  // EndJob comes before the hand-over, so isLoading is already false and isInGame true when
  // GameInit runs. The save comes last and so includes what GameInit has done.
  void OnLoadEnd() {
    Presenter().CloseOpeningStory();
    Presenter().HideStartBackground();
    Presenter().CloseLoading();
    LoadManager::Instance().EndJob();
    HandOverToPlayer();
    GameInitManager::Instance().GameInit();
    ShowWorldToPlayer();

    SaveManager& saves = SaveManager::Instance();
    if (SaveSlotManager::IsSlot(saves.curPlaySaveSlotIndex)) saves.SaveGame(saves.curPlaySaveSlotIndex, true);
  }

  NewSaveData newSaveData_;
  bool failed_ = false;
};

// Continues a saved slot.
class LoadOldGameData : public LoadJob {
 public:
  explicit LoadOldGameData(int slotIndex) : slotIndex_(slotIndex) {}

  Routine Run(std::shared_ptr<LoadOldGameData> self) {
    OnLoadStart();
    // Stays empty on success. Each failure sets it, and the abort waits until after the try block
    // because a handler cannot await.
    std::string tip;
    try {
      loadText_ = "正在加载存档数据...";
      co_await NextFrame();
      loadText_ = "正在加载场景...";
      co_await LoadWorldScene();
      loadProgress_ = 0.3f;
      co_await NextFrame();
      loadText_ = "正在加载事件...";
      co_await LoadEventGraphs();

      loadProgress_ = 0.4f;
      if (!LoadSlot()) {
        loadText_ = "存档加载失败";
        tip = kLoadFailedTip;
      } else {
        loadProgress_ = 0.5f;
        co_await NextFrame();
        // The slot was read without error but its game is over, so the player gets a separate tip
        // and no error is logged.
        if (!FamilyManager::Instance().IsMyFamilyPlayable()) {
          loadText_ = "存档已结束";
          tip = "该存档中已无家族成员，无法继续游玩";
        } else {
          co_await ShowGame(0.7f, 0.85f);
          OnLoadEnd();
        }
      }
    } catch (const std::exception& error) {
      LogError("[LoadManager] 存档加载失败: {}", error.what());
      tip = kLoadFailedTip;
    }
    if (!tip.empty()) co_await LoadManager::Instance().AbortLoadAndReturnToMainMenu(tip);
    (void)self;
  }

 private:
  // Turns an exception from reading into false, so that Run treats both kinds of failure alike and
  // the log names the slot.
  bool LoadSlot() const {
    SaveManager& saves = SaveManager::Instance();
    try {
      if (!saves.LoadGame(slotIndex_)) return false;
    } catch (const std::exception& error) {
      LogError("[LoadManager] 读取存档 {} 失败: {}", slotIndex_, error.what());
      return false;
    }
    // At once: whatever fails from here on must not let this world save over another slot.
    saves.curPlaySaveSlotIndex = slotIndex_;
    return true;
  }

  // Unlike a new game, a loaded one gets neither GameInit nor a save here.
  void OnLoadEnd() {
    Presenter().HideStartBackground();
    Presenter().CloseLoading();
    LoadManager::Instance().EndJob();
    HandOverToPlayer();
    ShowWorldToPlayer();
  }

  int slotIndex_;
};

void LoadManager::StartNewGame(NewSaveData newSaveData) {
  if (isLoading_) return;
  auto job = std::make_shared<LoadNewGameData>(std::move(newSaveData));
  // The loading screen and the routine share the job; the screen sees it only as ILoadData.
  Presenter().ShowLoading(job);
  StartRoutine(job->Run(job));
}

void LoadManager::StartOldGame(int slotIndex) {
  if (isLoading_) return;
  auto job = std::make_shared<LoadOldGameData>(slotIndex);
  Presenter().ShowLoading(job);
  StartRoutine(job->Run(job));
}

void LoadManager::ReturnToMainMenu(std::string tipMessage) {
  if (isLoading_) return;
  // Set here as well as in the routine, so that a second request is refused from this moment on.
  isLoading_ = true;
  StartRoutine(AbortLoadAndReturnToMainMenu(std::move(tipMessage)));
}

void LoadManager::NextTurnOrLeave() {
  try {
    GameTurnManager::Instance().NextTurn();
  } catch (const std::exception& error) {
    LogError("[LoadManager] 年度推进失败: {}", error.what());
    ReturnToMainMenu("本年推进出错，已返回主菜单，进度停在上次保存");
  }
}

// Marks a load as successful. The abort does not come through here: it clears both flags itself.
void LoadManager::EndJob() {
  isLoading_ = false;
  isInGame_ = true;
}

// Runs for a failed job, where isLoading is already true, as well as for ReturnToMainMenu. So it
// sets the flag and does not refuse when it finds it set; that check stands in ReturnToMainMenu.
Routine LoadManager::AbortLoadAndReturnToMainMenu(std::string tipMessage) {
  isLoading_ = true;
  isInGame_ = false;
  // Nothing of the world that is being left may save over a slot any more.
  SaveManager::Instance().curPlaySaveSlotIndex = 0;
  CommercializationMgr::Instance().CancelAutoSaveAfterAd();
  // A guide left running would lead the player over the menu.
  GuideManager::Instance().StopCurrent();
  ILoadPresenter& presenter = Presenter();
  presenter.CloseAllScreens();
  // The closed screens get a frame before the scene under them is unloaded.
  co_await NextFrame();
  co_await presenter.UnloadMainScene();

  presenter.CloseLoading();
  presenter.HideStartBackground();
  presenter.ShowMainMenu();
  // Only now may a new job start: the old scene is gone and the menu is up.
  isLoading_ = false;
  if (tipMessage.empty()) co_return;
  co_await NextFrame();
  ShowTips(tipMessage);
}

}  // namespace qelmara

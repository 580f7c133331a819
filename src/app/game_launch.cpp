/*
 * Brings the game from an open window to its first screen, and then ticks the managers. OnCreated
 * connects screens to gameplay and starts the StartUp routine, which reads the tables and the map
 * and calls GameStart. From there a debug run goes straight to OnLoginSuccess, while a normal run
 * gets there through the privacy check and the login signal. The flag gameStarted_ is set at the
 * very end of that chain, and Update does nothing until then.
 */
#include "app/game_launch.h"

#include <cstdlib>

#include "app/platform_wiring.h"
#include "app/rules/managers.h"
#include "app/rules/save_wiring.h"
#include "base/diagnostics/log.h"
#include "base/routines/frame_clock.h"
#include "config/config_mgr.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/scene_values.h"
#include "core/turn/game_turn_manager.h"
#include "engine/assets/asset_engine.h"
#include "engine/host.h"
#include "engine/input/input.h"
#include "engine/layouts.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/court/keju/keju_manager.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/map/map_manager.h"
#include "gameplay/map/tile_map_controller.h"
#include "gameplay/marriage/marriage_presenter.h"
#include "gameplay/newgame/debug/gm_manager.h"
#include "gameplay/newgame/guide_manager.h"
#include "gameplay/newgame/load_manager.h"
#include "gameplay/progress/vip_manager.h"
#include "gameplay/rival_clans/diplomacy/family_treasury_protocol.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "persistence/cloud/tap_tap_cloud_save_service.h"
#include "persistence/save_manager.h"
#include "platform/privacy_config_engine.h"
#include "platform/tap_tap_engine.h"
#include "ui/framework/red_dot/red_dot_manager.h"
#include "ui/framework/ui_engine.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/widgets/button_pro.h"
#include "ui/framework/widgets/text_pro.h"
#include "ui/screens/clan/succession/succession_screen_presenter.h"
#include "ui/screens/clan/war/battle_ui.h"
#include "ui/screens/clan/war/war_battle_screen_presenter.h"
#include "ui/screens/estate_economy/items/item_main_ui.h"
#include "ui/screens/estate_economy/markets/roaming_merchant_screen_presenter.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_study_confirm_ui.h"
#include "ui/screens/main/front_end/game_load_presenter.h"
#include "ui/screens/main/guide/guides.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/main/turn_cloud_ui.h"
#include "ui/screens/news_events_court/court/keju_result_ui.h"
#include "ui/screens/news_events_court/events/game_event_screen_presenter.h"
#include "ui/screens/news_events_court/industry_order_screen_presenter.h"
#include "ui/screens/people/marriage/marriage_screen_presenter.h"
#include "ui/screens/platform/tap_tap_login_panel.h"
#include "ui/screens/popups/notify_presenter.h"

namespace qelmara {
namespace {

constexpr char kMusic[] = "Assets/ABs/Sound/Music/BGM.mp3";
constexpr float kMusicFadeSeconds = 0.5f;

// Not one of the registered screens: those need the tables.
void ShowStartFailure(std::string_view reason) {
  const auto quit = [] { engine::Host::Current().Quit(EXIT_FAILURE); };
  engine::Node* page = engine::InstantiateLayout("Assets/ABs/UI/framework/StartFailure.qml", engine::InterfaceRoot());
  // Without the layout there is nothing to show the reason on, so the process ends at once with
  // the same failure code as the button gives. The caller has already logged the reason.
  if (page == nullptr) return quit();
  page->Find<TextPro>("textpReason")->SetText(reason);
  page->Find<ButtonPro>("btnpQuit")->OnClick(quit);
  page->SetActive(true);
}

// Lends the debug console its key, its screens and its battles as callbacks. Each looks up the UI
// manager when it is called, so no screen has to exist yet.
void WireConsole() {
  GmHost& host = GMManager::Instance().host();
  host.wasToggleKeyPressed = [] { return engine::Input::GetKeyDown(engine::KeyCode::F1); };
  host.toggleScreen = [] {
    UIManager& screens = UIManager::Instance();
    // Both branches of a conditional must be void if one is, so the result of Show is cast away.
    screens.IsUIShow<GmUI>() ? screens.Close<GmUI>() : void(screens.Show<GmUI>());
  };
  host.closeScreen = [] { UIManager::Instance().Close<GmUI>(); };
  host.openScreen = [](const std::string& name) { UIManager::Instance().Show(name); };
  host.refreshMainMoney = [] {
    // The main screen may be absent or not yet set up when the console changes the money. Then
    // there is nothing to refresh, and the call does nothing.
    if (MainUI* main = UIManager::Instance().GetUI<MainUI>(); main != nullptr && main->IsAssetInit())
      main->RefreshMoney();
  };
  host.openBattle = [](const std::string& nameA, int troopsA, const std::string& nameB, int troopsB) {
    UIManager::Instance().Show<BattleUI>({.sideA = {.factionName = nameA, .troopCount = troopsA},
                                          .sideB = {.factionName = nameB, .troopCount = troopsB}});
  };
}

}  // namespace

// Connects every presenter and host before StartUp is started at the end, so that loading never
// runs ahead of the wiring. The platform wiring uses the current host, which must exist by now.
void GameLaunch::OnCreated(std::shared_ptr<IConfigSource> tables) {
  engine::AssetEngine::Instance().PreloadAssets(SceneValues::Current().preloadAssetPaths);
  UIEngine::Instance().gameStartBg().SetActive(true);
  NotifyManager::Instance().SetPresenter(&NotifyPresenter::Instance());
  LoadManager::Instance().SetPresenter(&GameLoadPresenter::Instance());
  SetMarriagePresenter(&MarriageScreenPresenter::Instance());
  GameEventManager::Instance().SetPresenter(&GameEventScreenPresenter::Instance());
  FamilySuccessionManager::SetPresenter(&SuccessionScreenPresenter::Instance());
  IndustryOrderManager::Instance().SetPresenter(&IndustryOrderScreenPresenter::Instance());
  BuildManager::Instance().historicScenicComponent().SetPresenter(&HistoricScenicScreenPresenter::Instance());
  KejuManager::Instance().SetPresenter(&KejuScreenPresenter::Instance());
  FamilyWarProtocol::SetBattlePresenter(&WarBattleScreenPresenter::Instance());
  FamilyTreasuryProtocol::SetOpenInventory(
      [](cfg::ItemType type) { UIManager::Instance().Show<ItemMainUI>({.openItemType = type}); });
  RoamingMerchantProtocol::SetPresenter(&RoamingMerchantScreenPresenter::Instance());
  GuideManager::Instance().SetHost(&GuidePresenter::Instance());
  WireConsole();
  WirePlatform();
  // Worked out each time it is asked. A load still in progress already counts as being in the
  // game.
  TapTapCloudSaveService::Instance().SetIsInGame([] {
    const LoadManager& loads = LoadManager::Instance();
    return loads.isLoading() || loads.isInGame();
  });
  // Ticks begin while the tables may still be loading. Update returns early on gameStarted_, so
  // the managers are left alone until they are registered.
  tick_ = FrameClock::OnUpdate([this] { Update(); });
  StartRoutine(StartUp(std::move(tables)));
}

// The pointer is taken by value because the routine can be suspended: the coroutine keeps its own
// share of the source, whatever the caller does with its copy.
Routine GameLaunch::StartUp(std::shared_ptr<IConfigSource> tables) {
  try {
    co_await ConfigMgr::InitializeAsync(std::move(tables));
    // Stays after the wait for the tables and inside the same try, so a map that throws ends on
    // the failure page just as the tables do.
    TileMapController::LoadWorld();
  } catch (const std::exception& error) {
    LogError("[GameLaunch] {}", error.what());
    ShowStartFailure(error.what());
    // GameStart is not reached, so gameStarted_ stays false and Update stays idle behind the
    // failure page until the player quits.
    co_return;
  }
  GameStart();
}

void GameLaunch::GameStart() {
  AudioEngine::Instance().PlayBGM(kMusic, /*loop=*/true, /*fadeIn=*/true, kMusicFadeSeconds);
  EventManager::Instance().Init();
  // Must come before the first load below, so that the save engine already has its gameplay side
  // when it starts to read.
  WireSaves();
  SaveManager::Instance().GlobalLoad();
  // A debug run starts the game within this same call and never connects to the login signal.
  if (SceneValues::Current().isDebug) return OnLoginSuccess();

  // Connected before the check begins, so that a login which finishes at once is still heard.
  loginSuccess_ = TapTapEngine::Instance().onLoginSuccess.Connect([this] { OnLoginSuccess(); });
  PrivacyConfigEngine::Instance().PrivacyCheck([] {
    TapTapLoginPanel::Instance().SetShown(true);
    TapTapEngine::Instance().StartTapTapLogin();
  });
}

void GameLaunch::OnLoginSuccess() {
  // Dropped first, so that a second login during the same run does not register the managers and
  // show the splash again.
  loginSuccess_.Reset();
  UIManager::Instance().Show<StudioSplashUI>();
  OnInit();
  // Set last: from the next tick on, Update reaches managers that OnInit has just set up.
  gameStarted_ = true;
}

void GameLaunch::OnInit() {
  RegisterManagers();
  GameTurnManager::Instance().host().playTurnAnimation = [] {
    // The turn goes on without the animation if the cloud screen was never made or is not shown.
    if (auto* clouds = UIManager::Instance().GetUI<TurnCloudUI>(); clouds != nullptr && clouds->IsShow()) {
      clouds->PlayTurnAnimation();
    }
  };
  RedDotManager::Instance().Init();
}

void GameLaunch::Update() {
  if (!gameStarted_) return;
  MapManager::Instance().Update();
  VipManager::Instance().Update();
  GMManager::Instance().Update();
  UIManager::Instance().Update();
  RedDotManager::Instance().Update();
}

}  // namespace qelmara

#include "app/game_launch.h"

#include <cstdlib>

#include "app/rules/managers.h"
#include "app/rules/save_wiring.h"
#include "base/frame_clock.h"
#include "base/log.h"
#include "base/unbuilt.h"
#include "config/config_mgr.h"
#include "core/audio_engine.h"
#include "core/event_manager.h"
#include "core/scene_values.h"
#include "engine/host.h"
#include "persistence/save_manager.h"
#include "ui/framework/ui_engine.h"
#include "ui/framework/ui_manager.h"

namespace qelmara {
namespace {

constexpr char kMusic[] = "Assets/ABs/Sound/Music/BGM.mp3";
constexpr float kMusicFadeSeconds = 0.5f;

}  // namespace

void GameLaunch::OnCreated() {
  UIEngine::Instance().gameStartBg().SetActive(true);
  tick_ = FrameClock::OnUpdate([this] { Update(); });
  StartRoutine(StartUp());
}

Routine GameLaunch::StartUp() {
  try {
    co_await ConfigMgr::InitializeAsync();
  } catch (const std::exception& error) {
    // Nothing can be shown without the tables, so an empty window would only look like a hang.
    LogError("[GameLaunch] {}", error.what());
    engine::Host::Current().Quit(EXIT_FAILURE);
    co_return;
  }
  GameStart();
}

void GameLaunch::GameStart() {
  AudioEngine::Instance().PlayBGM(kMusic, /*loop=*/true, /*fadeIn=*/true, kMusicFadeSeconds);
  EventManager::Instance().Init();
  WireSaves();
  SaveManager::Instance().GlobalLoad();
  if (SceneValues::Current().isDebug) return OnLoginSuccess();

  Unbuilt("the consent dialog and the platform login");
  OnLoginSuccess();
}

void GameLaunch::OnLoginSuccess() {
  loginSuccess_.Reset();
  UIManager::Instance().Show<StudioSplashUI>();
  OnInit();
  gameStarted_ = true;
}

void GameLaunch::OnInit() {
  RegisterManagers();
  Unbuilt("RedDotManager::Init");
}

void GameLaunch::Update() {
  if (!gameStarted_) return;
  Unbuilt("MapManager::Update");
  Unbuilt("VipManager::Update");
  Unbuilt("GMManager::Update");
  UIManager::Instance().Update();
  Unbuilt("RedDotManager::Update");
}

}  // namespace qelmara

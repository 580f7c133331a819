/*
 * Gives the platform services their local counterparts and lets the account drive them: its ready
 * signal starts the leaderboard and cloud services, its shutdown signal stops them.
 */
#include "app/rules/local_platform.h"

#include <utility>

#include "persistence/cloud/tap_tap_cloud_save_service.h"
#include "persistence/save_manager.h"
#include "platform/tap_tap_engine.h"
#include "platform/tap_tap_leaderboard_service.h"

namespace qelmara {
namespace {

void StartAccountServices() {
  TapTapLeaderboardService::Instance().Initialize();
  TapTapCloudSaveService::Instance().Initialize();
}

void StopAccountServices() {
  TapTapLeaderboardService::Instance().Shutdown();
  TapTapCloudSaveService::Instance().Shutdown();
}

}  // namespace

void LocalPlatform::PlugIn() {
  // The exchange sets the flag and returns its old value. The first call sees false and goes on; a
  // later one sees true and leaves, so the two signals are not connected twice.
  if (std::exchange(isPluggedIn_, true)) return;
  TapTapEngine& gate = TapTapEngine::Instance();
  gate.SetSdk(&account);
  gate.onSdkReady.Connect(StartAccountServices).Detach();
  gate.onShutdown.Connect(StopAccountServices).Detach();

  TapTapLeaderboardService::Instance().SetSdk(&leaderboards);
  TapTapCloudSaveService::Instance().SetSdk(&cloud);
  SaveManager::Instance().SetBackup(&TapTapCloudSaveService::Instance());
  AdEngine::Instance().SetAdSdk(&adAdapter);
}

}  // namespace qelmara

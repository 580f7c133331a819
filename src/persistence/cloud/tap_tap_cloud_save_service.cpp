/*
 * Ties the cloud service to the login events and decides whether work begun earlier still belongs
 * to the present login. A login is the account plus a generation that rises with each event, so
 * logging out and back in to the same account still ends older sessions and uploads.
 */
#include "persistence/cloud/tap_tap_cloud_save_service.h"

#include "base/diagnostics/log.h"
#include "persistence/slots/save_slot_storage.h"
#include "platform/tap_tap_engine.h"

namespace qelmara {

void TapTapCloudSaveService::Initialize() {
  if (onLogin_ || sdk_ == nullptr) return;
  // A broken journal is the save manager's to report; it must not keep the player from logging in.
  RunGuarded("[TapTapCloudSave]", [this] { EnsureStorage(); });
  stopped_ = false;
  sdk_->SetStatusCallback([](int resultCode) { LogInfo("[TapTapCloudSave] 状态码: {}", resultCode); });
  onLogin_ = TapTapEngine::Instance().onLoginSuccess.Connect([this] { OnAccountChanged(); });
  onLogout_ = TapTapEngine::Instance().onLogout.Connect([this] { OnAccountChanged(); });
  StartWorker();
}

void TapTapCloudSaveService::Shutdown() {
  stopped_ = true;
  // A connected onLogin_ shows that Initialize got past its null test, so sdk_ may be used.
  if (onLogin_) sdk_->SetStatusCallback({});
  onLogin_.Reset();
  onLogout_.Reset();
}

void TapTapCloudSaveService::EnsureStorage() {
  // A throw leaves recovered_ unset, so the next caller tries the recovery again.
  if (!recovered_) SaveSlotStorage::RecoverPending();
  recovered_ = true;
}

std::string TapTapCloudSaveService::CurrentAccount() const {
  const TapTapEngine& engine = TapTapEngine::Instance();
  return engine.isLoggedIn() ? engine.account()->unionId : "";
}

bool TapTapCloudSaveService::IsCurrent(const CloudLogin& login) const {
  // After Shutdown no login is current, which ends the worker's loop.
  return !stopped_ && login == CloudLogin{CurrentAccount(), accountGeneration_};
}

void TapTapCloudSaveService::OnAccountChanged() {
  ++accountGeneration_;
  changed_.Emit();
  StartWorker();
}

Subscription TapTapCloudSaveService::OnChanged(Action handler) {
  return changed_.Connect([handler = std::move(handler)] {
    try {
      handler();
    } catch (const std::exception& error) {
      LogWarning("[TapTapCloudSave] 页面刷新失败: {}", error.what());
    }
  });
}

}  // namespace qelmara

#pragma once

#include <optional>
#include <string>

#include "base/routines/pending.h"
#include "base/signal.h"
#include "core/singleton.h"
#include "platform/sdk/account_sdk.h"

namespace qelmara {

// The gate of the game: a platform account that has logged in and passed age compliance.
class TapTapEngine : public Singleton<TapTapEngine> {
 public:
  static constexpr int kCompliancePassed = 500;

  // Without one, nobody is ever logged in and every operation does nothing.
  void SetSdk(IAccountSdk* sdk) { sdk_ = sdk; }

  // Tries the account cached on the device, silently.
  void StartTapTapLogin() { StartLoginFlow(true); }
  void StartLogin() { StartLoginFlow(false); }
  void OpenReview();

  const std::optional<PlatformAccount>& account() const { return account_; }
  bool isLogining() const { return isLogining_; }
  // What the account's services ask: an account that compliance refused is not logged in.
  bool isLoggedIn() const { return account_.has_value() && hasCheckedCompliance_; }

  // The services that are bound to an account start and stop on these two.
  Signal<> onSdkReady;
  Signal<> onShutdown;
  Signal<> onLoginSuccess;
  Signal<> onLogout;
  // Whether the login panel should be up.
  Signal<bool> onLoginPanel;

 private:
  // Only the account's compliance answer logs the player out.
  void Logout();
  // A request never starts a second flow.
  void StartLoginFlow(bool useCachedAccount);
  using AccountAnswer = Pending<std::optional<PlatformAccount>>;

  Routine InitSDK();
  Routine RunLoginFlowAsync(bool useCachedAccount, int generation);
  Routine PassGate(bool useCachedAccount, std::string& stage);
  Routine FindAccount(bool useCachedAccount, std::string& stage);
  Pending<int> StartCheckComplianceAsync();
  void OnComplianceCallback(int code);
  void HandleComplianceRejection(int code);
  void CloseGate();
  void EndFlow();
  void ShowFailure(const std::string& message);

  IAccountSdk* sdk_ = nullptr;
  bool isInit_ = false;
  std::optional<Pending<>> initializationTask_;

  RoutineHandle flow_;
  // Rises when a flow begins or is voided.
  int loginGeneration_ = 0;
  bool isLogining_ = false;
  bool checkingCachedAccount_ = false;
  bool manualLoginRequested_ = false;
  std::optional<Pending<int>> complianceCompletion_;

  std::optional<PlatformAccount> account_;
  bool hasCheckedCompliance_ = false;
};

}  // namespace qelmara

#pragma once

#include "platform/local/local_link.h"
#include "platform/sdk/account_sdk.h"

namespace qelmara {

// An account that lives on this device: it logs in at once, is remembered, and passes compliance.
class LocalAccount : public IAccountSdk {
 public:
  explicit LocalAccount(LocalLink& link) : link_(link) {}

  Pending<> Initialize(const Options& options) override;
  Pending<std::optional<PlatformAccount>> GetCachedAccount() override;
  Pending<std::optional<PlatformAccount>> Login(const std::string& scope) override;
  void Logout() override;
  void RegisterComplianceCallback(std::function<void(int)> callback) override { onCompliance_ = std::move(callback); }
  void StartCompliance(const std::string& unionId) override;
  void ExitCompliance() override {}
  void OpenReview() override;

  std::string nextLoginId = "local-player";
  int complianceCode = 500;

 private:
  std::optional<PlatformAccount> BeginSession(const std::string& unionId);

  LocalLink& link_;
  std::function<void(int)> onCompliance_;
};

}  // namespace qelmara

#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/routines/pending.h"

namespace qelmara {

// The platform refused a call.
class PlatformError : public std::runtime_error {
 public:
  PlatformError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

  int code() const { return code_; }

 private:
  int code_;
};

struct PlatformAccount {
  std::string unionId;
  std::string openId;
};

// The game platform's login and age compliance.
class IAccountSdk {
 public:
  struct Options {
    std::string clientId;
    std::string clientToken;
    std::string region = "CN";
    std::string language = "zh-Hans";
    int screenOrientation = 0;
    bool enableLog = false;
    bool showSwitchAccount = true;
    bool useAgeRange = false;
  };

  virtual ~IAccountSdk() = default;

  virtual Pending<> Initialize(const Options& options) = 0;
  virtual Pending<std::optional<PlatformAccount>> GetCachedAccount() = 0;
  // Fails with CancelledError when the player backs out.
  virtual Pending<std::optional<PlatformAccount>> Login(const std::string& scope) = 0;
  virtual void Logout() = 0;

  // Gets every result, those that come while the game runs included.
  virtual void RegisterComplianceCallback(std::function<void(int code)> callback) = 0;
  virtual void StartCompliance(const std::string& unionId) = 0;
  virtual void ExitCompliance() = 0;

  // Asks the player to rate the game.
  virtual void OpenReview() = 0;
};

}  // namespace qelmara
